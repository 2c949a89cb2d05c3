// The "Resumo" tab of the centre windows: the figures of every centre, their files and printout.
#include <QLabel>
#include <QProgressBar>

#include "centres/gravacaocentro.h"
#include "centres/janelacentro.h"
#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/exportacao.h"
#include "foundation/frmcarregando.h"
#include "foundation/totaispornome.h"
#include "platform/bd.h"
#include "platform/escritortexto.h"
#include "platform/impressora.h"
#include "platform/listaview.h"

namespace finvora {

// Collects names and sums into local variables and fills lstplanos only when all of it has
// succeeded. After a database error, or with no centre registered, the list therefore stays empty
// instead of showing part of the figures.
void JanelaCentro::resumo()
{
    lstplanos->limpar();
    QStringList nomes;
    TotaisPorNome totais;
    std::vector<LinhaLista> linhas;
    try {
        ConectarBD(m_ctx);
        const auto &conexao = m_ctx.estado->conexao;
        nomes = gravacaocentro::centros(conexao, m_lado, m_perfil.listaPorNome);
        if (nomes.isEmpty()) {
            m_ctx.interacao.mensagem(m_perfil.semCentroResumo, QStringLiteral("Plano de conta"), Botoes::Ok,
                                     Icone::Exclamacao);
            return;
        }
        // Lives inside the try block, so it is destroyed before the list is filled and, on an
        // error, before the message appears.
        Progresso progresso(m_ctx);
        const int n = int(nomes.size());
        progresso.definirMaximo(n);
        // The bar goes through the centres while their figures are added up.
        totais = totaisPorNome(conexao, m_perfil.lado.tabela, QLatin1StringView("descricao"), nomes, RegraEstatus::Exata,
                               [&](qint64 feitas, qint64 total) {
                                   // Scales the work done to the number of centres: with n = 8 and
                                   // 50 of 200 done, the bar stands at 8 * 50 / 200 = 2. The
                                   // product is computed in 64 bits because feitas is a qint64. A
                                   // total of zero would divide by zero, so the bar goes straight
                                   // to its end.
                                   progresso.definir(total > 0 ? int(n * feitas / total) : n);
                               });
        linhas.reserve(size_t(nomes.size()));
        for (qsizetype i = 0; i < nomes.size(); ++i) {
            // porNome runs parallel to nomes: the sums at index i belong to the name at index i.
            const TotaisEstatus &t = totais.porNome[size_t(i)];
            // The ID is the row's position counted from 1, not a database key, so a centre's
            // number can change when others are added or removed.
            linhas.push_back(LinhaLista{{QString::number(i + 1), nomes[i], TotaisEstatus::figura(t.qtdPendente, t.pendente),
                                         TotaisEstatus::figura(t.qtdConcluido, t.concluido),
                                         TotaisEstatus::figura(t.quantidade, t.total)},
                                        {},
                                        {}});
        }
    } catch (const ErroBD &e) {
        m_ctx.interacao.erro(e.descricao());
        return;
    }
    lstplanos->preencher(std::move(linhas));
    // The overall sums come from totaisPorNome itself; they are not added up from the rows.
    lblgeral->setText(linhaTotais(m_perfil.totalLancamentos, m_perfil.totalConcluido, totais.geral));
}

// Writes what the summary tab holds, from lstplanos and lblgeral, without reading the database.
// The figures are those of the last resumo, so a caller other than the tab's button has to run
// that first.
void JanelaCentro::escreverTXT(EscritorTexto &saida, const QString &arquivo)
{
    saida.linha(m_perfil.tituloResumo);
    saida.linha(QString(114, QLatin1Char('_')));
    saida.linha(moldura::linhaPrograma());
    saida.linha();
    m_relatorios.Exportar_listaparaTXT(arquivo, *lstplanos, true, saida);
    saida.linha();
    saida.linha(lblgeral->text());
    moldura::rodapeTXT(saida, m_ctx);
}

// Takes its figures from the same two widgets as escreverTXT, and so also depends on an earlier
// resumo.
void JanelaCentro::escreverHTML(EscritorTexto &saida, const QString &arquivo)
{
    // Uppercased before it is escaped; the other way round, the names of any character entities
    // would be uppercased too.
    const QString titulo = moldura::html(m_perfil.tituloResumo.toUpper());
    moldura::aberturaHTML(saida, m_perfil.tituloResumo.toUpper());
    saida.linha(QStringLiteral("<b><p><font face='Arial'><center>") + titulo + QStringLiteral("</b><hr>"));
    saida.linha(moldura::linhaPrograma() + QStringLiteral("<br>"));
    saida.linha(QStringLiteral("</center></font><br>"));
    m_relatorios.Exportar_listaparaHTML(*lstplanos, arquivo, QString(), QString(), saida);
    saida.linha(QStringLiteral("<BR><p><font face='Arial'><center>"));
    // The label holds plain text, so it is escaped before it goes between the tags.
    saida.linha(moldura::html(lblgeral->text()) + QStringLiteral("<hr><br>"));
    moldura::rodapeHTML(saida, m_ctx, {}, true);
}

void JanelaCentro::cmdtxt_Click()
{
    // ExportarArquivo receives the writing as a callback, which only has to fill the writer it is
    // handed.
    ExportarArquivo(m_ctx, this, QStringLiteral("Salvar resumo em txt"), QStringLiteral("Arquivos de texto (*.txt)|*.txt"),
                    [this](EscritorTexto &s, const QString &a) { escreverTXT(s, a); }, barraprogresso);
}

void JanelaCentro::cmdhtml_Click()
{
    ExportarArquivo(m_ctx, this, QStringLiteral("Salvar resumo em html"), QStringLiteral("Arquivos HTML (*.html)|*.html"),
                    [this](EscritorTexto &s, const QString &a) { escreverHTML(s, a); }, barraprogresso);
}

// Prints the rows as blocks of labelled lines instead of a table, again from the widgets and not
// from the database. With an empty list only the heading and the closing lines are printed.
void JanelaCentro::cmdImprimir_Click()
{
    try {
        std::unique_ptr<Impressora> impressora = m_ctx.impressao.abrir(&m_ctx.interacao);
        Impressora &Printer = *impressora;
        Printer.setFontSize(14);
        Printer.Print();
        Printer.Print(m_perfil.tituloResumo);
        Printer.Print(QString(87, QLatin1Char('_')));
        Printer.Print();
        Printer.setFontSize(12);
        const int n = lstplanos->numLinhas();
        // Column 0, the running number, is left out of the printout.
        for (int i = 0; i < n; ++i) {
            Printer.Print(m_perfil.centro() + QStringLiteral(": ") + lstplanos->texto(i, 1));
            Printer.Print(QStringLiteral("Pendentes: ") + lstplanos->texto(i, 2));
            Printer.Print(QStringLiteral("Concluídas: ") + lstplanos->texto(i, 3));
            Printer.Print(QStringLiteral("Total: ") + lstplanos->texto(i, 4));
            Printer.Print(QString(150, QLatin1Char('-')));
        }
        Printer.Print();
        Printer.Print(lblgeral->text());
        Printer.Print();
        Printer.setFontSize(14);
        Printer.Print(moldura::gerado(m_ctx));
        Printer.Print();
        Printer.Print(QStringLiteral("Finvora"));
        Printer.Print();
        Printer.Print(moldura::slogan(m_ctx));
        const QString site = moldura::site(m_ctx);
        if (!site.isEmpty())
            Printer.Print(site);
        // Ends the document after the last line; an ErroImpressao thrown earlier skips this, and
        // the unique_ptr releases the printer object before the message is shown.
        Printer.EndDoc();
    } catch (const ErroImpressao &) {
        m_ctx.interacao.erroImpressao();
    }
}

} // namespace finvora
