// The data of both mails: the report's sections in the attachment and the statistics in the body.
#include <QLabel>
#include <QRadioButton>
#include <QCheckBox>

#include "core/datas.h"
#include "core/dinheiro.h"
#include "core/totaisestatus.h"
#include "foundation/camposregistro.h"
#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/frmcarregando.h"
#include "mail/frmviaemail.h"
#include "platform/bd.h"
#include "platform/escritortexto.h"
#include "platform/listaview.h"
#include "platform/pastas.h"

namespace finvora {

namespace {

struct Condicao
{
    QString sql;  // " WHERE …" or ""
    Valores valores;
};

Condicao condicao(const QString &estatus, bool porData, const CampoData *inicio, const CampoData *fim)
{
    QStringList partes;
    Condicao c;
    if (!estatus.isEmpty()) {
        partes << QStringLiteral("estatus LIKE ?");
        c.valores << estatus;
    }
    if (porData) {
        partes << QStringLiteral("data BETWEEN ? AND ?");
        // An empty field bounds with an empty text, as the stored dates compare.
        c.valores << (inicio->data().isValid() ? dataParaGravar(inicio->data()) : QString())
                  << (fim->data().isValid() ? dataParaGravar(fim->data()) : QString());
    }
    if (!partes.isEmpty())
        c.sql = QStringLiteral(" WHERE ") + partes.join(QStringLiteral(" AND "));
    return c;
}

std::shared_ptr<Conexao> abrirConexao(Contexto &ctx)
{
    const auto c = conexaoDoTrabalho(ctx);
    return c;
}

QString dinheiroComSinal(Dinheiro d)
{
    return d.formatarMoedaComSinal();
}

QString linhaTotais(const TotaisEstatus &t)
{
    return QStringLiteral("Valor total: ") + dinheiroComSinal(t.total) + QStringLiteral(" - Total concluído: ")
        + dinheiroComSinal(t.concluido) + QStringLiteral(" - Total pendente: ") + dinheiroComSinal(t.pendente);
}

// One table of the report: which list, label and columns, and how its rows become cells.
struct SecaoRelatorio
{
    const char16_t *tabela;
    const char16_t *titulo;
    ListaView *lista;
    QLabel *rotulo;
    bool bancario;
    const char16_t *parte;  // fornecedor / cliente
};

} // namespace

bool frmviaemail::CarregarDadosRelatorio(EscritorTexto &saida, QString *erro)
{
    Progresso progresso(m_ctx);
    QString estatus;
    if (!opttodosret->isChecked())
        estatus = optpendentesret->isChecked() ? QStringLiteral("Pendente") : QStringLiteral("Concluído");
    const Condicao cond = condicao(estatus, chkpordata->isChecked(), cboinicioret, cbofinalret);
    const SecaoRelatorio secoes[] = {
        {u"pagar", u"CONTAS A PAGAR", lstpagar, lblpagar, false, u"fornecedor"},
        {u"receber", u"CONTAS A RECEBER", lstreceber, lblreceber, false, u"cliente"},
        {u"bancario", u"MOVIMENTO BANCÁRIO", lstmovimento, lblmovimento, true, nullptr},
    };
    const bool incluir[] = {incluirpagar, incluirreceber, incluirbancario};
    try {
        std::shared_ptr<Conexao> conexao;
        for (int s = 0; s < 3; ++s) {
            if (!incluir[s])
                continue;
            const SecaoRelatorio &sec = secoes[s];
            if (!conexao)
                conexao = abrirConexao(m_ctx);
            // Read first: a table that cannot be read leaves no section behind.
            Recordset rs;
            rs.Open(QStringLiteral("SELECT * FROM ") + QString::fromUtf16(sec.tabela) + cond.sql, conexao,
                    cond.valores);
            const int n = rs.RecordCount();
            progresso.definirMaximo(n);
            QStringList nomes = sec.bancario
                ? QStringList{QStringLiteral("código"), QStringLiteral("data"), QStringLiteral("movimento"),
                              QStringLiteral("origem"), QStringLiteral("destino"), QStringLiteral("valor"),
                              QStringLiteral("estatus"), QStringLiteral("informacoes")}
                : QStringList{QStringLiteral("código"), QStringLiteral("data"), QStringLiteral("descricao"),
                              QStringLiteral("documento"), QString::fromUtf16(sec.parte),
                              QStringLiteral("vencimento"), QStringLiteral("valor"), QStringLiteral("estatus"),
                              QStringLiteral("origem"), QStringLiteral("moeda")};
            std::vector<int> idx;
            for (const QString &nome : nomes) {
                idx.push_back(rs.indiceCampo(nome));
                if (idx.back() < 0)
                    throw ErroBD(QStringLiteral("O campo %1 não existe na tabela %2.")
                                     .arg(nome, QString::fromUtf16(sec.tabela)));
            }
            std::vector<LinhaLista> linhas;
            linhas.reserve(size_t(n));
            TotaisEstatus totais;
            Dinheiro deposito, retirada, transferencia;
            int linha = 0;
            for (; !rs.eof(); rs.MoveNext()) {
                progresso.definir(++linha);
                LinhaLista l;
                const QString valor = rs.textoNa(idx[sec.bancario ? 5 : 6]);
                const QString estatusLinha = rs.textoNa(idx[sec.bancario ? 6 : 7]);
                if (sec.bancario) {
                    const QString movimento = rs.textoNa(idx[2]);
                    l.textos = {rs.textoNa(idx[0]),        gravadaParaMostrada(rs.textoNa(idx[1])),
                                movimento,                 rs.textoNa(idx[3]),
                                rs.textoNa(idx[4]),        QStringLiteral("R$ ") + formatarValor(valor),
                                estatusLinha,              rs.textoNa(idx[7])};
                    const Dinheiro d = valorAoCentavo(valor).value_or(Dinheiro());
                    if (movimento == QStringLiteral("Depósito"))
                        deposito += d;
                    else if (movimento == QStringLiteral("Retirada"))
                        retirada += d;
                    else
                        transferencia += d;
                } else {
                    l.textos = {rs.textoNa(idx[0]),
                                gravadaParaMostrada(rs.textoNa(idx[1])),
                                rs.textoNa(idx[2]),
                                rs.textoNa(idx[3]),
                                rs.textoNa(idx[4]),
                                gravadaParaMostrada(rs.textoNa(idx[5])),
                                rs.textoNa(idx[9]) + QLatin1Char(' ') + formatarValor(valor),
                                estatusLinha,
                                rs.textoNa(idx[8])};
                }
                // Pending as the "Apenas Pendentes" filter finds it, whatever the letter case.
                totais.adicionar(estatusLinha, valor, RegraEstatus::Minusculas);
                linhas.push_back(std::move(l));
            }
            sec.lista->preencher(std::move(linhas));
            QString texto = linhaTotais(totais);
            if (sec.bancario)
                texto = QStringLiteral("Total depósito: ") + dinheiroComSinal(deposito)
                    + QStringLiteral(" - Total retirada: ") + dinheiroComSinal(retirada)
                    + QStringLiteral(" - Total transferência: ") + dinheiroComSinal(transferencia)
                    + QLatin1Char('\n') + texto;
            sec.rotulo->setText(texto);

            saida.linha();
            saida.linha(QString::fromUtf16(sec.titulo));
            saida.linha(QString(48, QLatin1Char('-')));
            m_relatorios.Exportar_listaparaTXT(caminhoAnexo(), *sec.lista, true, saida);
            saida.linha();
            for (const QString &l : texto.split(QLatin1Char('\n')))
                saida.linha(l);
        }
    } catch (const ErroBD &e) {
        if (erro)
            *erro = e.descricao();
        return false;
    }
    return true;
}

QString frmviaemail::caminhoAnexo()
{
    return Pastas::arquivo(QStringLiteral("relatório via-email.txt"));
}

bool frmviaemail::CarregarDadosEstatisticas(QString &corpo, QString *erro)
{
    Progresso progresso(m_ctx);
    // No status condition here: the status only decides which figures a row counts in.
    const Condicao cond = condicao(QString(), chkpordatasest->isChecked(), cbodata1est, cbodata2est);
    struct Tabela
    {
        const char16_t *nome;
        const char16_t *cabecalho;
        bool incluir;
        bool regua;
    };
    const Tabela tabelas[] = {
        {u"pagar", u"> Contas a pagar<br><br>", incluirpagar, true},
        {u"receber", u"> Contas a receber<br><br>", incluirreceber, true},
        {u"bancario", u"> Movimento bancario<br><br>", incluirbancario, false},
    };
    const auto reais = [](Dinheiro d) -> QString { return QStringLiteral("R$ ") + d.formatar(); };
    try {
        std::shared_ptr<Conexao> conexao;
        for (const Tabela &t : tabelas) {
            if (!t.incluir)
                continue;
            if (!conexao)
                conexao = abrirConexao(m_ctx);
            Recordset rs;
            rs.Open(QStringLiteral("SELECT estatus, valor FROM ") + QString::fromUtf16(t.nome) + cond.sql, conexao,
                    cond.valores);
            progresso.definirMaximo(rs.RecordCount());
            TotaisEstatus totais;
            int linha = 0;
            for (; !rs.eof(); rs.MoveNext()) {
                progresso.definir(++linha);
                totais.adicionar(rs.textoNa(0), rs.textoNa(1), RegraEstatus::SemCaixa);
            }
            corpo += QString::fromUtf16(t.cabecalho);
            corpo += QStringLiteral("<b>Total de contas cadastradas:</b> ") + QString::number(totais.quantidade)
                + QStringLiteral(" cadastros<br><br>");
            corpo += QStringLiteral("<b>Total de contas pendentes cadastradas:</b> ")
                + QString::number(totais.qtdPendente) + QStringLiteral(" cadastros<br><br>");
            corpo += QStringLiteral("<b>Valor total de contas pendentes:</b> ") + reais(totais.pendente)
                + QStringLiteral("<br><br>");
            corpo += QStringLiteral("<b>Total de contas concluídas cadastradas:</b> ")
                + QString::number(totais.qtdConcluido) + QStringLiteral(" cadastros<br><br>");
            corpo += QStringLiteral("<b>Valor total de contas concluidas:</b> ") + reais(totais.concluido)
                + QStringLiteral("<br><br>");
            corpo += QStringLiteral("<b>Total geral:</b> ") + reais(totais.total)
                + (t.regua ? QStringLiteral("<br><br><hr>") : QStringLiteral("<br><br>"));
        }
    } catch (const ErroBD &e) {
        if (erro)
            *erro = e.descricao();
        return false;
    }
    return true;
}

} // namespace finvora
