/*
 * Runs the day, month and year report commands by name and checks the report window they leave
 * behind, for payables and for receivables. The tests write rows with m.lancamento, call executar,
 * which also drains the event queue, and then read the window through m.relatorio(), lista() and
 * datas(). The expected texts assume a clock standing at 5 March 2024, 10:30:00, so the rows are
 * dated around that day. The last test stands apart from the fixture because it needs both sides
 * in one world.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "core/cp1252.h"
#include "foundation/frmcarregando.h"
#include "foundation/frmrelatorio.h"
#include "foundation/opcoes.h"
#include "movement/comandosmovimento.h"
#include "movement/relatorioperiodo.h"
#include "mundomovimento.h"
#include "support/golden.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

class PeriodoRelatorio : public teste::MundoMovimento
{
protected:
    void executar(PeriodoCorrente p)
    {
        // Indexed by side and then by int(p), so Dia, Mes and Ano must keep the values 0, 1 and 2.
        // For receivables, Mes reads nomes[1][1], "retmesreceber".
        static const char16_t *nomes[2][3] = {{u"retdiapagar", u"retmespagar", u"retanopagar"},
                                              {u"retdiareceber", u"retmesreceber", u"retanoreceber"}};
        EXPECT_TRUE(ctx.servicos.executar(QString::fromUtf16(nomes[pagar() ? 0 : 1][int(p)])));
        teste::processar();
    }
    // Both sides have their own list in the same window. The window is dereferenced unchecked, so
    // a report must already be open.
    ListaView *lista() { return pagar() ? m.relatorio()->lstpagar : m.relatorio()->lstreceber; }
    // Column 0 holds the date in row order, so one comparison covers the filter, the date format
    // and the sorting.
    QStringList datas() { return teste::MundoRelatorios::coluna(lista(), 0); }
};

INSTANTIATE_TEST_SUITE_P(Lados, PeriodoRelatorio, ::testing::Values(Lado::Pagar, Lado::Receber), teste::nomeLado);

TEST_P(PeriodoRelatorio, CadaPeriodoComSeusTextosLinhasETotais)
{
    // The periods take nested subsets of these rows: the day finds one, the month two and the year
    // three. The 2023 row belongs to none of them, while 31/12/2024 shows that the year report
    // reaches past today. The 5th is written before the 4th, so ascending output can't come from
    // insertion order.
    for (const char16_t *d : {u"2024/03/05", u"2024/03/04", u"2023/03/05", u"2024/12/31"})
        m.lancamento(lado(), {.data = QString::fromUtf16(d), .estatus = u"Concluído"_s, .valor = u"1,00"_s});
    const QString quem = pagar() ? u"(despesas)"_s : u"(lucros)"_s;
    // arg() replaces both %1 marks at once. The pending total stays 0,00 because the rows are all
    // "Concluído".
    const QString segunda = pagar() ? u"Total de despesas: R$ %1 - Total pago: R$ %1 - Total pendente: R$ 0,00"_s
                                    : u"Total de receitas: R$ %1 - Total recebido: R$ %1 - Total pendente: R$ 0,00"_s;
    const struct
    {
        PeriodoCorrente periodo;
        QStringList datas;
        QString legenda, subtitulo, cabecalho;
        int progressos;
    } casos[] = {
        {PeriodoCorrente::Dia, {u"05/03/2024"_s}, u"Relatório de movimento do dia "_s + quem,
         u"Dados cadastrados: terça-feira, 5 de março de 2024 até 10:30:00"_s, u"Total de cadastros (05/03/2024): "_s, 0},
        {PeriodoCorrente::Mes, {u"04/03/2024"_s, u"05/03/2024"_s}, u"Relatório de movimento mensal "_s + quem,
         u"Dados cadastrados no mês de: março de 2024 até hoje: 05/03/2024"_s,
         u"Total de cadastros no mês de (março de 2024): "_s, 0},
        {PeriodoCorrente::Ano, {u"04/03/2024"_s, u"05/03/2024"_s, u"31/12/2024"_s}, u"Relatório de movimento anual "_s + quem,
         u"Dados cadastrados no ano de: 2024 até hoje: 05/03/2024 às 10:30:00"_s,
         u"Total de cadastros no ano de (2024): "_s, 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.legenda.toStdString());
        // The counter would otherwise carry over from the previous case; just the year run is
        // expected to move it.
        progressos = 0;
        executar(c.periodo);
        frmrelatorio *r = m.relatorio();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->windowTitle(), c.legenda);
        EXPECT_EQ(r->lbltipo->text(), pagar() ? u"CONTAS A PAGAR"_s : u"CONTAS A RECEBER"_s);
        EXPECT_EQ(r->lblsubtitulo->text(), c.subtitulo);
        // Each row is worth 1,00, so the total equals the row count: two rows in the month give
        // "2,00" after the CRLF.
        EXPECT_EQ(r->lblgeral->text(), c.cabecalho + QString::number(c.datas.size()) + u"\r\n"_s
                                           + segunda.arg(u"%1,00"_s.arg(c.datas.size())));
        EXPECT_EQ(datas(), c.datas);
        EXPECT_EQ(progressos, c.progressos);
        EXPECT_EQ(ctx.achar<frmcarregando>(), nullptr);
        EXPECT_EQ(ctx.estado->sentidoordem, u"ASC"_s);
        EXPECT_EQ(pagar() ? ctx.estado->ordenarpagar : ctx.estado->ordenarreceber, u" order by Data"_s);
    }
    EXPECT_TRUE(msg.vistas().isEmpty());
}

TEST_P(PeriodoRelatorio, TotaisPelaRegraExataECelulasSemBrancos)
{
    // The total is 100 + 50 + 0,005, shown as 150,01; "abc" adds nothing and the "$" row is summed
    // without conversion. Pending matches the exact text "Pendente", so the lower-case row counts
    // as paid, which makes 50,01 against 100,00.
    m.lancamento(lado(), {.estatus = u"Pendente"_s, .valor = u"100,00"_s});
    m.lancamento(lado(), {.estatus = u"Concluído"_s, .valor = u"50,00"_s, .moeda = u"$"_s, .informacoes = QVariant()});
    m.lancamento(lado(), {.estatus = u"pendente"_s, .valor = u"0,005"_s});
    m.lancamento(lado(), {.estatus = u""_s, .valor = u"abc"_s});
    executar(PeriodoCorrente::Dia);
    // Section 1 skips the first line, which carries the record count.
    EXPECT_EQ(m.relatorio()->lblgeral->text().section(u"\r\n"_s, 1),
              pagar() ? u"Total de despesas: R$ 150,01 - Total pago: R$ 50,01 - Total pendente: R$ 100,00"_s
                      : u"Total de receitas: R$ 150,01 - Total recebido: R$ 50,01 - Total pendente: R$ 100,00"_s);
    // A null note becomes an empty cell, and a value that can't be parsed is shown as typed after
    // the currency sign.
    EXPECT_EQ(teste::MundoRelatorios::linhas(lista()),
              (QStringList{u"05/03/2024|Teste|1|Parte|10/03/2024|R$ 100,00|Pendente|Caixa|nota"_s,
                           u"05/03/2024|Teste|1|Parte|10/03/2024|$ 50,00|Concluído|Caixa|"_s,
                           u"05/03/2024|Teste|1|Parte|10/03/2024|R$ 0,01|pendente|Caixa|nota"_s,
                           u"05/03/2024|Teste|1|Parte|10/03/2024|R$ abc||Caixa|nota"_s}));
}

TEST_P(PeriodoRelatorio, DirecaoDaConfiguracaoOrdem)
{
    m.lancamento(lado(), {.data = u"2024/03/01"_s});
    m.lancamento(lado(), {.data = u"2024/03/05"_s});
    // "desc" is recognised in either letter case and with a trailing space. The other texts fall
    // back to ASC, even one that merely begins with it, so the stored option is not copied into
    // the state as it stands.
    const struct
    {
        const char16_t *ordem;
        QStringList datas;
        const char16_t *sentido;
    } casos[] = {
        {u"desc ", {u"05/03/2024"_s, u"01/03/2024"_s}, u"DESC"},
        {u"DESC", {u"05/03/2024"_s, u"01/03/2024"_s}, u"DESC"},
        {u"x", {u"01/03/2024"_s, u"05/03/2024"_s}, u"ASC"},
        {u"ASC; DROP TABLE pagar", {u"01/03/2024"_s, u"05/03/2024"_s}, u"ASC"},
    };
    for (const auto &c : casos) {
        // The option is written before each run and takes effect on the next command, although the
        // report from the previous case is still open.
        opcoes::Ordem.gravar(m.amb.config, QString::fromUtf16(c.ordem));
        executar(PeriodoCorrente::Mes);
        EXPECT_EQ(datas(), c.datas) << QString::fromUtf16(c.ordem).toStdString();
        EXPECT_EQ(ctx.estado->sentidoordem, QString::fromUtf16(c.sentido));
    }
}

TEST_P(PeriodoRelatorio, PeriodoVazioSoAvisaEDeixaORelatorioAbertoInteiro)
{
    const struct
    {
        PeriodoCorrente periodo;
        const char16_t *mensagem;
    } casos[] = {
        {PeriodoCorrente::Dia, u"Não há dados cadastrados com a data de hoje!"},
        {PeriodoCorrente::Mes, u"Não há dados cadastrados neste mês!"},
        {PeriodoCorrente::Ano, u"Não há dados cadastrados este ano!"},
    };
    for (const auto &c : casos) {
        // Exactly one message is expected per case, so those of the previous case have to go
        // first.
        msg.limpar();
        executar(c.periodo);
        ASSERT_EQ(msg.vistas().size(), 1);
        EXPECT_EQ(msg.vistas()[0].texto, QString::fromUtf16(c.mensagem));
        EXPECT_EQ(msg.vistas()[0].titulo, u"Info"_s);
        EXPECT_EQ(msg.vistas()[0].icone, Icone::Exclamacao);
        EXPECT_EQ(m.relatorio(), nullptr);
    }
    // A day report stays whole when the month then finds nothing.
    m.lancamento(lado(), {.data = u"2024/02/05"_s});
    // Right month but wrong year: matching on the month alone would find this row and open a
    // report. The February row is what the year command finds.
    m.lancamento(lado(), {.data = u"2023/03/05"_s});
    executar(PeriodoCorrente::Ano);
    ASSERT_NE(m.relatorio(), nullptr);
    const QString legenda = m.relatorio()->windowTitle();
    const QString geral = m.relatorio()->lblgeral->text();
    msg.limpar();
    executar(PeriodoCorrente::Mes);
    EXPECT_EQ(msg.textos(), QStringList{u"Não há dados cadastrados neste mês!"_s});
    EXPECT_EQ(m.relatorio()->windowTitle(), legenda);
    EXPECT_EQ(m.relatorio()->lblgeral->text(), geral);
    EXPECT_EQ(datas(), QStringList{u"05/02/2024"_s});
}

TEST_P(PeriodoRelatorio, FalhaMostraOErroENadaMuda)
{
    m.lancamento(lado(), {});
    executar(PeriodoCorrente::Dia);
    const QString geral = m.relatorio()->lblgeral->text();
    // With the table gone the next query fails, while the open report still shows the row read
    // earlier.
    m.conexao->Execute(u"DROP TABLE "_s + perfil(lado()).tabelaTexto());
    executar(PeriodoCorrente::Ano);
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_TRUE(msg.vistas()[0].texto.startsWith(u"Ocorreu o seguinte erro: "_s));
    EXPECT_EQ(msg.vistas()[0].titulo, u"Erro"_s);
    EXPECT_EQ(m.relatorio()->lblgeral->text(), geral);
    EXPECT_EQ(lista()->numLinhas(), 1);
    // The loading window has to be closed on the error path too.
    EXPECT_EQ(ctx.achar<frmcarregando>(), nullptr);
}

TEST(PeriodoRelatorioLados, ReceberDepoisDePagarExportaSoReceberMesmoComAConexaoFechada)
{
    teste::MundoRelatorios m;
    Contexto &ctx = m.amb.ctx;
    registrarMovimento(ctx);
    m.lancamento(Lado::Pagar, {.descricao = u"Despesa X"_s});
    m.lancamento(Lado::Receber, {.descricao = u"Receita Y"_s});
    m.fecharComoARemocao();
    ctx.servicos.executar(u"retdiapagar"_s);
    // Repeated so that the second command also starts from the state this call leaves, and not
    // from what the first report did to the connection.
    m.fecharComoARemocao();
    ctx.servicos.executar(u"retdiareceber"_s);
    frmrelatorio *r = m.relatorio();
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->lstpagar->isVisible());
    EXPECT_TRUE(r->lstreceber->isVisible());
    const QString caminho = m.amb.arquivo(u"r.txt"_s);
    // The replies are queued before the click, because the export asks for the path and puts its
    // question while the click is still running.
    m.amb.interacao.responderArquivo(caminho);
    m.amb.interacao.responder(Resposta::Nao);
    r->cmdtxt->click();
    // The file is written in code page 1252; read undecoded, the accented title below would not
    // match.
    const QString txt = deCp1252(teste::lerArquivo(caminho));
    EXPECT_TRUE(txt.contains(u"Receita Y"_s));
    EXPECT_FALSE(txt.contains(u"Despesa X"_s));
    EXPECT_TRUE(txt.contains(u"RELATÓRIO DE MOVIMENTO DO DIA (LUCROS)"_s));
}

} // namespace
