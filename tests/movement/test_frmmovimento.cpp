#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "core/cp1252.h"
#include "core/periodo.h"
#include "foundation/frmcarregando.h"
#include "foundation/opcoes.h"
#include "movement/comandosmovimento.h"
#include "movement/frmmovimento.h"
#include "platform/impressora.h"
#include "mundomovimento.h"
#include "support/golden.h"
#include "support/impressaointeira.h"
#include "support/pdf.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

class Movimento : public teste::MundoMovimento
{
protected:
    void executar(PeriodoCorrente p) { executar(lado(), p); }
    void executar(Lado l, PeriodoCorrente p)
    {
        static const char16_t *nomes[2][3] = {
            {u"mnudiapagar_Click", u"mnumespagar_Click", u"mnuanualpagar_Click"},
            {u"mnudiareceber_Click", u"mnumesreceber_Click", u"mnuanualreceber_Click"}};
        EXPECT_TRUE(ctx.servicos.executar(QString::fromUtf16(nomes[l == Lado::Pagar ? 0 : 1][int(p)])));
        teste::processar();
    }
    frmmovimento *janela() { return ctx.achar<frmmovimento>(); }
    ListaView *lista() { return janela()->lista(lado()); }
};

INSTANTIATE_TEST_SUITE_P(Lados, Movimento, ::testing::Values(Lado::Pagar, Lado::Receber), teste::nomeLado);

TEST_P(Movimento, PeriodosTextosETotais)
{
    m.lancamento(lado(), {.data = u"2024/03/05"_s, .estatus = u"Pendente"_s, .valor = u"100,00"_s});
    m.lancamento(lado(), {.data = u"2024/03/05"_s, .estatus = u"Concluído"_s, .valor = u"50,00"_s, .moeda = u"$"_s});
    m.lancamento(lado(), {.data = u"2024/03/04"_s, .estatus = u"pendente"_s, .valor = u"1,00"_s});
    m.lancamento(lado(), {.data = u"2023/03/05"_s, .estatus = u""_s, .valor = u"7,00"_s});
    m.lancamento(lado(), {.data = u"2024/12/31"_s, .estatus = u"Concluído"_s, .valor = u"abc"_s});
    const QString contas = pagar() ? u"de contas a pagar"_s : u"de contas a receber"_s;
    const QString pago = pagar() ? u"Total de despesas: R$ %1  -  Total pago: R$ %2  -  Total pendente: R$ 100,00"_s
                                 : u"Total de receitas: R$ %1  -  Total recebido: R$ %2  -  Total pendente: R$ 100,00"_s;
    const struct
    {
        PeriodoCorrente periodo;
        QStringList datas;
        QString legenda, frase, totais;
    } casos[] = {
        {PeriodoCorrente::Dia, {u"05/03/2024 "_s, u"05/03/2024 "_s}, u"Movimento do dia "_s + contas,
         u"Dados cadastrados: terça-feira, 5 de março de 2024 até 10:30:00"_s,
         u"Total de cadastros hoje (05/03/2024) 2 cadastros \r\n"_s + pago.arg(u"150,00"_s, u"50,00"_s)},
        {PeriodoCorrente::Mes, {u"04/03/2024 "_s, u"05/03/2024 "_s, u"05/03/2024 "_s}, u"Movimento do mês "_s + contas,
         u"Dados cadastrados neste mês: março de 2024 até hoje: 05/03/2024"_s,
         u"Total de cadastros neste mês (março) 3 cadastros \r\n"_s + pago.arg(u"151,00"_s, u"51,00"_s)},
        {PeriodoCorrente::Ano, {u"04/03/2024 "_s, u"05/03/2024 "_s, u"05/03/2024 "_s, u"31/12/2024 "_s},
         u"Movimento do ano "_s + contas, u"Dados cadastrados neste ano: 2024 até hoje: 05/03/2024 às 10:30:00"_s,
         u"Total de cadastros neste ano (2024) 4 cadastros \r\n"_s + pago.arg(u"151,00"_s, u"51,00"_s)},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.legenda.toStdString());
        progressos = 0;
        executar(c.periodo);
        frmmovimento *j = janela();
        ASSERT_NE(j, nullptr);
        EXPECT_EQ(j->windowTitle(), c.legenda);
        EXPECT_EQ(j->lblsubtitulo->text(), c.frase);
        EXPECT_FALSE(j->lblsubtitulo->isVisible());
        EXPECT_EQ(j->lblpagarest->text(), c.totais);
        EXPECT_EQ(teste::MundoRelatorios::coluna(lista(), 0), c.datas);
        EXPECT_EQ(progressos, 1);
        EXPECT_EQ(ctx.achar<frmcarregando>(), nullptr);
    }
    EXPECT_TRUE(msg.vistas().isEmpty());
}

TEST_P(Movimento, CelulasComBrancoContagemSemSeparadorELinhaZero)
{
    m.lancamento(lado(), {.documento = QVariant(), .informacoes = QVariant()});
    executar(PeriodoCorrente::Dia);
    EXPECT_EQ(teste::MundoRelatorios::linhas(lista()),
              QStringList{u"05/03/2024 |Teste | |Parte |10/03/2024 |R$ 10,00 |Pendente |Caixa | "_s});
    {
        Transacao t(*m.conexao);
        for (int i = 0; i < 1233; ++i)
            m.lancamento(lado(), {.data = u"2024/01/02"_s, .estatus = u"Concluído"_s});
        t.confirmar();
    }
    executar(PeriodoCorrente::Ano);
    EXPECT_TRUE(janela()->lblpagarest->text().startsWith(u"Total de cadastros neste ano (2024) 1234 cadastros \r\n"_s));
    EXPECT_TRUE(janela()->lblpagarest->text().contains(u"R$ 12.340,00"_s));

    progressos = 0;
    m.amb.relogio.definir(QDateTime(QDate(2025, 1, 1), QTime(8, 0)));
    executar(PeriodoCorrente::Mes);
    EXPECT_EQ(lista()->numLinhas(), 0);
    EXPECT_EQ(janela()->lblpagarest->text(),
              pagar() ? u"0 cadastros  -  Total de despesas: 0  -  Total pago: 0  -  Total pendente: 0"_s
                      : u"0 cadastros  -  Total de receitas: 0  -  Total recebido: 0  -  Total pendente: 0"_s);
    EXPECT_EQ(janela()->lblsubtitulo->text(), u"Dados cadastrados neste mês: janeiro de 2025 até hoje: 01/01/2025"_s);
    EXPECT_EQ(progressos, 0);
    EXPECT_TRUE(msg.vistas().isEmpty());
}

TEST_P(Movimento, FalhaMostraOErroEDeixaListaETotaisVazios)
{
    m.lancamento(lado(), {});
    executar(PeriodoCorrente::Dia);
    m.conexao->Execute(u"DROP TABLE "_s + perfil(lado()).tabelaTexto());
    executar(PeriodoCorrente::Dia);
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_TRUE(msg.vistas()[0].texto.startsWith(u"Ocorreu o seguinte erro: "_s));
    EXPECT_EQ(lista()->numLinhas(), 0);
    EXPECT_TRUE(janela()->lblpagarest->text().isEmpty());
}

TEST(MovimentoLados, ReceberDepoisDePagarMostraEExportaSoReceberComAConexaoFechada)
{
    teste::MundoRelatorios m;
    Contexto &ctx = m.amb.ctx;
    registrarMovimento(ctx);
    m.lancamento(Lado::Pagar, {.descricao = u"Despesa X"_s});
    m.lancamento(Lado::Receber, {.descricao = u"Receita Y"_s});
    m.fecharComoARemocao();
    ctx.servicos.executar(u"mnudiapagar_Click"_s);
    m.fecharComoARemocao();
    ctx.servicos.executar(u"mnudiareceber_Click"_s);
    frmmovimento *j = ctx.achar<frmmovimento>();
    EXPECT_FALSE(j->lstpagar->isVisible());
    EXPECT_EQ(j->lstpagar->numLinhas(), 0);
    EXPECT_TRUE(j->lstreceber->isVisible());
    EXPECT_EQ(j->listaVisivel(), j->lstreceber);
    const QString caminho = m.amb.arquivo(u"m.txt"_s);
    m.amb.interacao.responderArquivo(caminho);
    m.amb.interacao.responder(Resposta::Nao);
    j->cmdtxt->click();
    const QString txt = deCp1252(teste::lerArquivo(caminho));
    EXPECT_TRUE(txt.contains(u"Receita Y"_s));
    EXPECT_FALSE(txt.contains(u"Despesa X"_s));
}

// The window filled by hand with two awkward rows, as a report leaves it.
struct JanelaMovimento : ::testing::Test
{
    teste::MundoRelatorios m;
    Contexto &ctx = m.amb.ctx;
    frmmovimento *j = ctx.mostrar<frmmovimento>();

    void preencher(Lado lado = Lado::Pagar, int linhas = 2)
    {
        j->setWindowTitle(lado == Lado::Pagar ? u"Movimento do dia de contas a pagar"_s
                                              : u"Movimento do dia de contas a receber"_s);
        ListaView *l = j->mostrarLista(lado);
        for (int i = 0; i < linhas; ++i)
            l->adicionarLinha(i % 2 == 0 ? QStringList{u"05/03/2024 "_s, u"Conta <&> ç "_s, u"12 "_s,
                                                       u"Zé & Cia "_s, u"10/03/2024 "_s, u"€ 1.000,00 "_s,
                                                       u"Pendente "_s, u"Caixa "_s, u"nota "_s}
                                         : QStringList{u"05/03/2024 "_s, u"Água "_s, u" "_s, u"Fulano "_s, u" "_s,
                                                       u"R$ 5,50 "_s, u"Concluído "_s, u" "_s, u" "_s});
        j->lblpagarest->setText(u"Total de cadastros hoje (05/03/2024) 2 cadastros \r\nTotal de despesas: R$ "
                                u"1.005,50  -  Total pago: R$ 5,50  -  Total pendente: R$ 1.000,00"_s);
        j->lblsubtitulo->setText(u"Dados cadastrados: terça-feira, 5 de março de 2024 até 10:30:00"_s);
    }
    QByteArray salvar(QPushButton *botao, const QString &nome)
    {
        const QString caminho = m.amb.arquivo(nome);
        m.amb.interacao.responderArquivo(caminho);
        m.amb.interacao.responder(Resposta::Nao);
        botao->click();
        return teste::lerArquivo(caminho);
    }
    static QStringList textos(const DocumentoImpresso &d)
    {
        QStringList r;
        for (const OperacaoImpressa &o : d)
            if (o.tipo == OperacaoImpressa::Tipo::Texto)
                r << o.texto;
        return r;
    }
    static const OperacaoImpressa *achar(const DocumentoImpresso &d, const QString &t, int vez = 0)
    {
        for (const OperacaoImpressa &o : d)
            if (o.tipo == OperacaoImpressa::Tipo::Texto && o.texto == t && vez-- == 0)
                return &o;
        return nullptr;
    }
};

TEST_F(JanelaMovimento, JanelaComoCarrega)
{
    EXPECT_EQ(j->windowTitle(), u"Movimento"_s);
    EXPECT_EQ(j->cmdImprimir->text(), u"Imprimir Relatório"_s);
    EXPECT_EQ(j->cmdtxt->text(), u"Salvar em TXT"_s);
    EXPECT_EQ(j->cmdhtml->text(), u"Salvar em HTML"_s);
    EXPECT_EQ(j->cmdsair->text(), u"Sair"_s);
    EXPECT_EQ(j->lstpagar->tituloColuna(1), u"Descrição da despesa"_s);
    EXPECT_EQ(j->lstreceber->tituloColuna(1), u"Descrição"_s);
    EXPECT_EQ(j->lstreceber->tituloColuna(3), u"Cliente"_s);
    EXPECT_EQ(j->lstpagar->tituloColuna(7), u"Conta Origem"_s);
    EXPECT_EQ(j->lstpagar->tituloColuna(8), u"Informações"_s);
    EXPECT_FALSE(j->lstpagar->isVisible());
    EXPECT_FALSE(j->lstreceber->isVisible());
    EXPECT_FALSE(j->lblsubtitulo->isVisible());
    EXPECT_FALSE(j->barraprogresso->isVisible());
    j->cmdsair->click();
    teste::processar();
    EXPECT_EQ(ctx.achar<frmmovimento>(), nullptr);
}

TEST_F(JanelaMovimento, ArquivosTxtEHtmlConferemComAReferencia)
{
    preencher();
    const QByteArray txt = salvar(j->cmdtxt, u"m.txt"_s);
    teste::compararGolden(txt, u"movimento.txt"_s, __FILE__);
    EXPECT_EQ(m.amb.interacao.vistas().constLast().titulo, u"Visualizar"_s);
    const QByteArray html = salvar(j->cmdhtml, u"m.html"_s);
    teste::compararGolden(html, u"movimento.html"_s, __FILE__);
    QStringList dialogos;
    for (const auto &v : m.amb.interacao.vistas())
        if (v.tipo == teste::InteracaoRoteirizada::Tipo::Salvar)
            dialogos << v.titulo + u" "_s + v.texto;
    EXPECT_EQ(dialogos, (QStringList{u"Salvar relatório em txt Arquivo de texto(*.txt)|*.txt"_s,
                                     u"Salvar relatório em html Arquivos HTML(*.html)|*.html"_s}));
    EXPECT_TRUE(html.contains("Conta &lt;&amp;&gt; \xe7"));
    EXPECT_TRUE(html.contains("\x80 1.000,00"));
    EXPECT_FALSE(txt.contains("http"));
    // Frame lines (the table aside): 15 in TXT; 17 in HTML plus the character set and closing lines
    // (the statistics' line break is a "<br>" there).
    EXPECT_EQ(txt.count("\r\n"), 15 + 2 + 2);
    EXPECT_EQ(html.count("\r\n"), 17 + 2 + 13 + 2 * 11);
    EXPECT_EQ(txt.count('\n'), txt.count("\r\n"));
}

TEST_F(JanelaMovimento, ListaVaziaCancelarECaminhoInvalido)
{
    preencher(Lado::Pagar, 0);
    const QByteArray txt = salvar(j->cmdtxt, u"v.txt"_s);
    EXPECT_EQ(txt.count("\r\n"), 15);
    EXPECT_FALSE(txt.contains("DATA"));
    const QByteArray html = salvar(j->cmdhtml, u"v.html"_s);
    EXPECT_FALSE(html.contains("<table"));
    EXPECT_EQ(html.count("\r\n"), 17 + 1);  // the statistics' line break is a "<br>"

    m.amb.interacao.limpar();
    m.amb.interacao.responderArquivo(QString());
    j->cmdtxt->click();
    EXPECT_EQ(m.amb.interacao.vistas().size(), 1);  // only the dialog

    m.amb.interacao.limpar();
    m.amb.interacao.responderArquivo(m.amb.arquivo(u"nao/existe/x.txt"_s));
    j->cmdtxt->click();
    ASSERT_EQ(m.amb.interacao.vistas().size(), 2);
    EXPECT_TRUE(m.amb.interacao.vistas()[1].texto.startsWith(u"Ocorreu o seguinte erro: "_s));
}

TEST_F(JanelaMovimento, ImpressaoCabecalhoRotulosEEstatisticas)
{
    ctx.impressao = DestinoImpressao::gravador();
    for (Lado lado : {Lado::Pagar, Lado::Receber}) {
        preencher(lado);
        j->cmdImprimir->click();
        const DocumentoImpresso d = ctx.impressao.documentos().constLast();
        const QStringList t = textos(d);
        EXPECT_TRUE(t.contains(lado == Lado::Pagar ? u"DESCRIÇÃO DA DESPESA"_s : u"DESCRIÇÃO DA RECEITA"_s));
        EXPECT_TRUE(t.contains(j->windowTitle()));
        EXPECT_TRUE(t.contains(u"Dados cadastrados: terça-feira, 5 de março de 2024 até 10:30:00"_s));
        for (const QString &s : {u"05/03/2024"_s, u"Conta <&> ç"_s, u"12"_s, u"Zé & Cia"_s, u"Vencimento: 10/03/2024"_s,
                                 u"Valor: € 1.000,00"_s, u"Conta origem: Caixa"_s, u"Estatus: Pendente"_s,
                                 u"Informações Adicionais: nota"_s, u"Vencimento: "_s, u"Estatísticas"_s,
                                 QString(132, u'_'), u"Total de cadastros hoje (05/03/2024) 2 cadastros "_s})
            EXPECT_TRUE(t.contains(s)) << s.toStdString();
        const OperacaoImpressa *data = achar(d, u"05/03/2024"_s);
        const OperacaoImpressa *valor = achar(d, u"Valor: € 1.000,00"_s);
        ASSERT_TRUE(data && valor);
        EXPECT_DOUBLE_EQ(data->tamanho, 11);
        EXPECT_GT(valor->x, data->x);
        EXPECT_EQ(j->listaVisivel()->linhaSelecionada(), 1);
    }
    ASSERT_EQ(ctx.impressao.documentos().size(), 2);
    EXPECT_EQ(ctx.achar<frmcarregando>(), nullptr);
}

TEST_F(JanelaMovimento, DescricaoLongaEmpurraODocumentoParaALinhaSeguinte)
{
    ctx.impressao = DestinoImpressao::gravador();
    preencher(Lado::Pagar, 1);
    j->lstpagar->adicionarLinha({u"06/03/2024 "_s, QString(200, u'x'), u"DOC9 "_s, u"P "_s, u" "_s, u" "_s, u" "_s,
                                 u" "_s, u" "_s});
    j->cmdImprimir->click();
    const DocumentoImpresso d = ctx.impressao.documentos().constLast();
    // Longer than the line, the description goes on on the next lines, whole; the document
    // follows it.
    QString pedacos;
    const OperacaoImpressa *longa = nullptr;
    for (const OperacaoImpressa &o : d)
        if (o.tipo == OperacaoImpressa::Tipo::Texto && !o.texto.isEmpty() && o.texto.count(u'x') == o.texto.size()) {
            pedacos += o.texto;
            longa = &o;
        }
    EXPECT_EQ(pedacos, QString(200, u'x'));
    const OperacaoImpressa *doc = achar(d, u"DOC9"_s);
    const OperacaoImpressa *doc12 = achar(d, u"12"_s);
    ASSERT_TRUE(longa && doc && doc12);
    EXPECT_GT(doc->y, longa->y);
    EXPECT_DOUBLE_EQ(doc->x, doc12->x);  // column 68 of the next line
    EXPECT_EQ(teste::textosCortados(d), QStringList());
}

TEST_F(JanelaMovimento, ImpressaoComValoresLongosNaoCortaNemJuntaLinhas)
{
    ctx.impressao = DestinoImpressao::gravador();
    preencher(Lado::Pagar, 1);
    j->lstpagar->adicionarLinha({u"31/12/2026 "_s, u"Manutenção preventiva do ar-condicionado central "_s,
                                 u"NF-e 123456789012345 "_s, u"Maria Aparecida dos Santos Conceição Pereira "_s,
                                 u"31/12/2026 "_s, u"R$ 123.456.789.012,34 "_s, u"Pendente "_s,
                                 u"Conta Corrente Banco do Brasil "_s, u"linha1\nlinha2 "_s});
    j->cmdImprimir->click();
    const DocumentoImpresso d = ctx.impressao.documentos().constLast();
    EXPECT_EQ(teste::textosCortados(d), QStringList());
    const QStringList t = textos(d);
    EXPECT_TRUE(t.join(u'|').contains(u"linha1 linha2"_s)) << t.join(u'|').toStdString();
    EXPECT_TRUE(t.join(u'|').contains(u"Valor: R$ 123.456.789.012,34"_s)) << t.join(u'|').toStdString();
}

TEST_F(JanelaMovimento, QuebrasDePagina)
{
    ctx.impressao = DestinoImpressao::gravador();
    preencher(Lado::Pagar, 60);
    j->cmdImprimir->click();
    const DocumentoImpresso d = ctx.impressao.documentos().constLast();
    const double altura = ctx.impressao.alturaGravador();
    // Every page with rows starts with its head; no row starts at or below the limit.
    int paginas = 0, cabecalhos = 0;
    for (const OperacaoImpressa &o : d) {
        if (o.tipo != OperacaoImpressa::Tipo::Texto)
            continue;
        paginas = std::max(paginas, o.pagina);
        if (o.texto == u"DESCRIÇÃO DA DESPESA"_s)
            ++cabecalhos;
        if (o.texto == u"05/03/2024"_s)
            EXPECT_LT(o.y, std::round(altura - 1000));
    }
    EXPECT_GT(paginas, 1);
    const OperacaoImpressa *est = achar(d, u"Estatísticas"_s);
    ASSERT_NE(est, nullptr);
    EXPECT_LT(est->y, altura - 2500);
    // The statistics page has a head only when rows are on it.
    bool linhaNaPaginaDaEstatistica = false;
    for (const OperacaoImpressa &o : d)
        if (o.tipo == OperacaoImpressa::Tipo::Texto && o.pagina == est->pagina && o.texto == u"05/03/2024"_s)
            linhaNaPaginaDaEstatistica = true;
    EXPECT_EQ(cabecalhos, linhaNaPaginaDaEstatistica ? est->pagina : est->pagina - 1);
}

TEST_F(JanelaMovimento, SemImpressoraSoAMensagemEUmPdf)
{
    preencher();
    ctx.impressao.simularImpressora(false);
    j->cmdImprimir->click();
    ASSERT_EQ(m.amb.interacao.vistas().size(), 1);
    EXPECT_TRUE(m.amb.interacao.vistas()[0].texto.endsWith(Interacao::textoErroImpressao()));
    EXPECT_EQ(m.amb.interacao.vistas()[0].titulo, u"Erro"_s);
    EXPECT_EQ(m.amb.interacao.vistas()[0].icone, Icone::Critico);
    EXPECT_EQ(ctx.achar<frmcarregando>(), nullptr);

    const QString pdf = m.amb.arquivo(u"m.pdf"_s);
    ctx.impressao = DestinoImpressao::pdf(pdf);
    j->cmdImprimir->click();
    const QString texto = teste::textoDoPdf(pdf);
    EXPECT_TRUE(texto.contains(u"Estatísticas"_s)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u"Zé & Cia"_s));
}

} // namespace
