#include <QComboBox>

#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "mainwindow/frmprincipal.h"
#include "mainwindow/persistenciafiltros.h"
#include "platform/bd.h"

namespace finvora {

using namespace Qt::StringLiterals;

void frmprincipal::CarregarDados()
{
    // Setting a box's text from here is not a choice: nothing reloads and nothing is stored.
    static constexpr std::pair<Lado, PapelFiltro> ordem[] = {
        {Lado::Receber, PapelFiltro::Banco}, {Lado::Receber, PapelFiltro::Estatus},
        {Lado::Receber, PapelFiltro::Centro}, {Lado::Receber, PapelFiltro::Parte},
        {Lado::Receber, PapelFiltro::Base},   {Lado::Pagar, PapelFiltro::Banco},
        {Lado::Pagar, PapelFiltro::Estatus},  {Lado::Pagar, PapelFiltro::Centro},
        {Lado::Pagar, PapelFiltro::Parte},    {Lado::Pagar, PapelFiltro::Base},
        {Lado::Pagar, PapelFiltro::Periodo},  {Lado::Receber, PapelFiltro::Periodo},
    };
    for (const auto &[lado, papel] : ordem) {
        QComboBox *caixa = caixaFiltro(lado, papel);
        caixa->setEditText(perfilPrincipal(lado).caixa(papel).opcao->ler(m_ctx.config));
    }
}

void frmprincipal::salvarFiltros(Lado lado)
{
    gravarFiltros(m_ctx.config, lado, filtrosAtuais(lado));
}

void frmprincipal::salvartudopagar() { salvarFiltros(Lado::Pagar); }
void frmprincipal::salvartudoreceber() { salvarFiltros(Lado::Receber); }

void frmprincipal::caixaFiltro_Click(Lado lado)
{
    carregarLista(lado);
    salvarFiltros(lado);
}

void frmprincipal::dadosLista(Lado lado)
{
    ConectarBD(m_ctx);
    EstadoPrograma &estado = *m_ctx.estado;
    std::shared_ptr<Recordset> &compartilhado = lado == Lado::Pagar ? estado.rspagar : estado.rsreceber;
    const QString tabela = perfil(lado).tabelaTexto();
    // The centres, the parties and the accounts that the stored entries name, in this order.
    const std::pair<PapelFiltro, QString> caixas[] = {{PapelFiltro::Centro, u"descricao"_s},
                                                      {PapelFiltro::Parte, perfil(lado).colunaParteTexto()},
                                                      {PapelFiltro::Banco, u"origem"_s}};
    for (const auto &[papel, coluna] : caixas) {
        QComboBox *caixa = caixaFiltro(lado, papel);
        compartilhado = std::make_shared<Recordset>();
        const QString texto = caixa->currentText();
        QStringList valores;
        try {
            compartilhado->Open(u"SELECT DISTINCT "_s + coluna + u" FROM "_s + tabela + u" order by "_s + coluna
                                    + u" ASC"_s,
                                estado.conexao);
            for (; !compartilhado->eof(); compartilhado->MoveNext()) {
                const QVariant v = compartilhado->campo(coluna);
                if (!v.isNull())
                    valores << v.toString();
            }
        } catch (const ErroBD &) {
            // A statement that cannot run adds no values: the box keeps its leading item and text.
        }
        const QSignalBlocker bloqueio(caixa);
        caixa->clear();
        caixa->addItem(perfilPrincipal(lado).caixa(papel).itemTodos());
        caixa->addItems(valores);
        caixa->setEditText(texto);
    }
    if (compartilhado)
        compartilhado->Close();
}

void frmprincipal::dadospagar() { dadosLista(Lado::Pagar); }
void frmprincipal::dadosreceber() { dadosLista(Lado::Receber); }

} // namespace finvora
