#include "mainwindow/carregarcontas.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <iterator>
#include <vector>

#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/frmcarregando.h"
#include "foundation/janelaprincipal.h"
#include "mainwindow/perfilprincipal.h"
#include "platform/bd.h"
#include "platform/listaview.h"

namespace finvora {

using namespace Qt::StringLiterals;

QString textoProgressoCarga()
{
    return u"Por favor aguarde enquanto o software carrega os dados, este processo pode demorar dependendo do "
           u"tamanho do banco de dados."_s;
}

int CarregarContas(Contexto &ctx, Lado lado, const FiltrosLista &filtros, ListaView &listaAlvo, QLabel &rotuloAlvo)
{
    const QPointer<ListaView> lista(&listaAlvo);
    const QPointer<QLabel> rotulo(&rotuloAlvo);
    EstadoPrograma &estado = *ctx.estado;
    const bool pagar = lado == Lado::Pagar;

    const ConsultaLista consulta = montarConsulta(lado, filtros, ctx.relogio.hoje());
    (pagar ? estado.sqlpagar : estado.sqlreceber) = consulta.sql;

    // The old rows go before the new ones are read: their memory is then free for the new ones.
    lista->limpar();
    ConectarBD(ctx);
    auto rs = std::make_shared<Recordset>();
    (pagar ? estado.rspagar : estado.rsreceber) = rs;
    bool aberto = false;
    try {
        rs->Open(consulta.sql, estado.conexao, consulta.valores);
        aberto = true;
    } catch (const ErroBD &) {
        // The list stays empty and says so in its label; the loader reports nothing.
    }

    const int total = aberto ? rs->RecordCount() : 0;
    if (total == 0) {
        if (rotulo)  // a message of ConectarBD may have let the window close
            rotulo->setText(textoTotais(lado, nullptr));
        rs->Close();
        return 0;
    }

    Progresso progresso(ctx, perfilPrincipal(lado).tituloProgresso.toString(), textoProgressoCarga());
    progresso.definirMaximo(total);  // yields once so the window paints

    std::vector<LinhaLista> linhas;
    linhas.reserve(size_t(total));
    TotaisLista totais;
    // Each column is found once by name; the rows are then read by place.
    int k[std::size(CamposLancamento)];
    for (size_t i = 0; i < std::size(CamposLancamento); ++i)
        k[i] = rs->indiceCampo(QString::fromLatin1(CamposLancamento[i]));
    CamposLinha c;
    int linha = 0;
    for (rs->MoveFirst(); !rs->eof(); rs->MoveNext()) {
        // The bar follows every row; asking the clock for each of 100,000 rows would not pay.
        if ((++linha & 0x3F) == 0 || linha == total)
            progresso.definir(linha);
        c.codigo = rs->textoNa(k[0]);
        c.data = rs->textoNa(k[1]);
        c.descricao = rs->textoNa(k[2]);
        c.documento = rs->textoNa(k[3]);
        c.parte = rs->textoNa(k[4]);
        c.vencimento = rs->textoNa(k[5]);
        c.valor = rs->textoNa(k[6]);
        c.pago = rs->textoNa(k[7]);
        c.moeda = rs->textoNa(k[8]);
        c.estatus = rs->textoNa(k[9]);
        c.origem = rs->textoNa(k[10]);
        c.informacoes = rs->textoNa(k[11]);
        totais.somar(c.valor, c.pago, c.estatus);
        linhas.push_back(linhaDaLista(c));
    }
    // Every row has been taken out; the shared recordset need not keep a second copy of them.
    rs->Close();

    if (!lista)
        return 0;  // the window was closed while the load yielded
    lista->preencher(std::move(linhas));
    QCoreApplication::processEvents();
    progresso.concluir();
    if (!lista)
        return 0;
    lista->viewport()->update();
    if (rotulo)
        rotulo->setText(textoTotais(lado, &totais));
    return lista->numLinhas();
}

void CarregarContasPagar(Contexto &ctx)
{
    ctx.servicos.naPrincipal([](JanelaPrincipal &p) { p.CarregarContasPagar(); });
}

void CarregarContasReceber(Contexto &ctx)
{
    ctx.servicos.naPrincipal([](JanelaPrincipal &p) { p.CarregarContasReceber(); });
}

} // namespace finvora
