/*
 * Checks the address labels printed for parties: where the first name lands after the skipped
 * labels, how city and postal code are written, and which values the setup form accepts. The
 * fixture inserts parties and then either sets up the label report directly or goes through the
 * form, whose print button runs it. Output is read back from recorded drawing operations, or from
 * a PDF when page breaks matter. Messages and previews go to a scripted dialog object that the
 * tests inspect afterwards. Reports and forms unload themselves once events are processed, so a
 * pointer to one is used before that.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "mundopartes.h"
#include "parties/frmconfetiqueta.h"
#include "parties/rlt_etiquetas.h"
#include "support/pdf.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

constexpr double Mm = rlt_Etiquetas::TwipsPorMm;

// Reduces a document to one string per operation, as text@x,y/page, so two runs can be compared as
// lists. Font size and weight are left out, so a difference in those alone would not show.
QStringList resumo(const DocumentoImpresso &doc)
{
    QStringList r;
    for (const OperacaoImpressa &o : doc)
        r << u"%1@%2,%3/%4"_s.arg(o.texto).arg(o.x).arg(o.y).arg(o.pagina);
    return r;
}

struct Etiquetas : ::testing::Test
{
    teste::MundoPartes m;
    Contexto &ctx = m.amb.ctx;
    teste::InteracaoRoteirizada &msg = m.amb.interacao;

    void partes(int n)
    {
        // The number is padded to two digits, so party 1 is "Parte 01". Tests look for that exact
        // text, and the PDF test counts the prefix "Parte " to get the number of labels on a page.
        for (int i = 1; i <= n; ++i)
            m.parte(Lado::Receber, u"Parte %1"_s.arg(i, 2, 10, QLatin1Char('0')),
                    {u"endereco=Rua %1"_s.arg(i), u"bairro=Centro"_s, u"cidade=Santos"_s, u"estado=SP"_s,
                     u"tel=11000000"_s});
    }
    // The label report on a sheet of 100 x 30 mm labels, margins 10 mm, run on the recorder.
    rlt_Etiquetas *rodar(int colunas, int linha, int coluna)
    {
        // The setters come before Config because Config already runs the report with whatever
        // values are set; a property changed later would miss that run.
        rlt_Etiquetas *r = ctx.janela<rlt_Etiquetas>();
        r->Altura(30);
        r->Largura(60);
        r->MargemEsquerda(10);
        r->MargemSuperior(10);
        r->MargemInferior(10);
        r->Colunas(qint16(colunas));
        r->LinhaInicio(qint16(linha));
        r->ColunaInicio(qint16(coluna));
        r->Config(u"Select * from cliente"_s);
        return r;
    }
    // Matches the whole text, not a part of it. The result points into doc, so it is valid only as
    // long as doc is, and it is null when nothing matches; callers assert on that before reading
    // it.
    const OperacaoImpressa *achar(const DocumentoImpresso &doc, const QString &texto)
    {
        for (const OperacaoImpressa &o : doc)
            if (o.texto == texto)
                return &o;
        return nullptr;
    }
    frmConfEtiqueta *abrirConf()
    {
        frmConfEtiqueta *f = ctx.mostrar<frmConfEtiqueta>();
        f->carregarsql(u"Select * from cliente"_s);
        return f;
    }
};

TEST_F(Etiquetas, GeometriaDosBrancos)
{
    partes(5);
    // Blanks are (row - 1) * columns + column - 1, with the column capped at the number of
    // columns. Row 2, column 2 of 3 gives 3 + 1 = 4; row 1, column 5 of 2 gives 0 + 1 = 1. The
    // expected position is the margin, plus the labels skipped across and down, plus the 4.233 mm
    // by which the name is inset in its label.
    struct Caso
    {
        int colunas, linha, coluna, brancos;
        double x, y;  // mm from the paper's corner of the first party's name
    } casos[] = {
        {3, 2, 2, 4, 10 + 60 + 4.233, 10 + 30 + 4.233},
        {2, 1, 5, 1, 10 + 60 + 4.233, 10 + 4.233},  // column 5 of 2 acts as column 2
        {1, 1, 1, 0, 10 + 4.233, 10 + 4.233},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.brancos);
        const qsizetype antes = ctx.impressao.documentos().size();
        rlt_Etiquetas *r = rodar(c.colunas, c.linha, c.coluna);
        EXPECT_EQ(r->brancos(), c.brancos);
        // Blanks count as records of the report, so five parties after four blanks make nine.
        EXPECT_EQ(r->Relatorio.registros, 5 + c.brancos);
        EXPECT_EQ(r->Relatorio.papel.id(), QPageSize::Letter);
        ASSERT_EQ(ctx.impressao.documentos().size(), antes + 1);
        const DocumentoImpresso doc = ctx.impressao.documentos().constLast();
        const OperacaoImpressa *nome = achar(doc, u"Parte 01"_s);
        ASSERT_NE(nome, nullptr);
        // Positions are recorded in twips; dividing by Mm turns them into the millimetres of the
        // case table.
        EXPECT_NEAR(nome->x / Mm, c.x, 0.1);
        EXPECT_NEAR(nome->y / Mm, c.y, 0.1);
        EXPECT_TRUE(nome->negrito);
        EXPECT_EQ(nome->tamanho, 9);
        // A second run of the same report (the printout after a preview) leaves the same blanks.
        EXPECT_EQ(resumo(RelatorioLista::gravar(r->Relatorio.paginar())), resumo(doc));
        // The report unloads here, so r must not be used past this point. It also makes the next
        // round start with a new report.
        teste::processar();
    }
    EXPECT_EQ(ctx.achar<rlt_Etiquetas>(), nullptr);  // unloaded after each run
}

TEST_F(Etiquetas, LinhasDaEtiqueta)
{
    // The postal code is stored in the field tel. Eight bare digits gain a hyphen (30130010
    // becomes 30130-010), while a code that already has one, or text such as abc, is printed as it
    // stands. The slash between city and state stays even when one or both are empty, hence " /
    // SP" and " / ".
    m.parte(Lado::Receber, u"Ana"_s, {u"cidade=São Paulo"_s, u"estado=SP"_s, u"tel=01310100"_s});
    m.parte(Lado::Receber, u"Bia"_s, {u"estado=SP"_s, u"tel=30130010"_s});
    m.parte(Lado::Receber, u"Caio"_s, {u"tel=01310-100"_s});
    m.parte(Lado::Receber, u"Dora"_s, {u"tel=abc"_s, u"cidade=Rio"_s});
    rodar(1, 1, 1);
    const DocumentoImpresso doc = ctx.impressao.documentos().constLast();
    for (const QString &t : {u"São Paulo / SP"_s, u" / SP"_s, u" / "_s, u"01310-100"_s, u"30130-010"_s, u"abc"_s,
                             u"Rio / "_s})
        EXPECT_NE(achar(doc, t), nullptr) << t.toStdString();
    const OperacaoImpressa *cep = achar(doc, u"30130-010"_s);
    ASSERT_NE(cep, nullptr);
    EXPECT_EQ(cep->tamanho, 9.75);
    EXPECT_TRUE(cep->negrito);
    EXPECT_EQ(rlt_Etiquetas::cepImpresso(u""_s), QString());
    EXPECT_EQ(rlt_Etiquetas::cepImpresso(u"1310100"_s), u"1310100"_s);
}

TEST_F(Etiquetas, TabelaVaziaMostraAMensagem)
{
    rodar(2, 1, 1);
    ASSERT_EQ(msg.vistas().size(), 1);
    EXPECT_EQ(msg.vistas()[0].texto, u"Não há registros a imprimir"_s);
    EXPECT_EQ(msg.vistas()[0].titulo, u"Impressão"_s);
    EXPECT_TRUE(ctx.impressao.documentos().isEmpty());
}

TEST_F(Etiquetas, FolhasDoModelo6082EmPdf)
{
    partes(25);
    // A sheet holds 14 labels in 2 columns. Starting at row 2, column 2 skips 3, so the first page
    // has 11 names and the other 14 fill the second. Row 8 lies past the seventh row: it skips 14,
    // a whole sheet, and the names start on page two.
    struct Caso
    {
        const char *linha, *coluna;
        QList<int> porPagina;
    } casos[] = {
        {"1", "1", {14, 11}},
        {"2", "2", {11, 14}},  // 28 positions
        {"8", "1", {0, 14, 11}},  // 39 positions: the first sheet stays blank
    };
    int n = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.linha);
        const QString pdf = m.amb.arquivo(u"etiquetas%1.pdf"_s.arg(++n));
        // Replacing the destination sends the next print to this file instead of the recorder, so
        // each case has its own PDF to read.
        ctx.impressao = DestinoImpressao::pdf(pdf);
        frmConfEtiqueta *f = abrirConf();
        f->txtLinIni->setText(QString::fromLatin1(c.linha));
        f->txtColIni->setText(QString::fromLatin1(c.coluna));
        // n was already incremented for the file name, so it is 1, 2 and 3 here. Only the second
        // case skips the preview, which is why two previews are expected at the end.
        f->chkVisualizar->setChecked(n != 2);  // straight to the printer once
        f->cmdImprimir->click();
        teste::processar();
        EXPECT_EQ(ctx.achar<frmConfEtiqueta>(), nullptr);
        const QStringList paginas = teste::paginasDoPdf(pdf);
        ASSERT_EQ(paginas.size(), c.porPagina.size());
        for (int i = 0; i < paginas.size(); ++i)
            EXPECT_EQ(paginas[i].count(u"Parte "_s), c.porPagina[i]) << i;
    }
    // The preview was asked for only when ticked.
    int previas = 0;
    for (const auto &v : msg.vistas())
        previas += v.tipo == teste::InteracaoRoteirizada::Tipo::Visualizar;
    EXPECT_EQ(previas, 2);
}

TEST_F(Etiquetas, PrimeiroNomeNoModelo6082)
{
    partes(3);
    frmConfEtiqueta *f = abrirConf();
    f->txtLinIni->setText(u"2"_s);
    f->txtColIni->setText(u"2"_s);
    f->cmdImprimir->click();
    ASSERT_EQ(ctx.impressao.documentos().size(), 1);
    const OperacaoImpressa *nome = achar(ctx.impressao.documentos()[0], u"Parte 01"_s);
    ASSERT_NE(nome, nullptr);
    // Left margin 4 + one label width 106.3 + inset 4.233 gives 114.5; top margin 21.2 + one label
    // height 33.9 + inset 4.233 gives 59.3.
    EXPECT_NEAR(nome->x / Mm, 114.5, 0.1);
    EXPECT_NEAR(nome->y / Mm, 59.3, 0.1);
}

TEST_F(Etiquetas, ConfiguracaoAbreNo6082ETrocaDeModelo)
{
    frmConfEtiqueta *f = abrirConf();
    EXPECT_EQ(f->windowTitle(), u"Configura Etiqueta"_s);
    EXPECT_EQ(f->cmbModelo->count(), 5);
    EXPECT_EQ(f->cmbModelo->currentText(), u"Pimaco 6082/6182/6282/62582"_s);
    const auto valores = [f] {
        return QStringList{f->txtAltura->text(), f->txtLargura->text(), f->txtMSup->text(), f->txtMInf->text(),
                           f->txtMEsq->text(), f->txtColunas->text(), f->txtLinIni->text(), f->txtColIni->text()};
    };
    EXPECT_EQ(valores(), (QStringList{u"33,9"_s, u"106,3"_s, u"21,2"_s, u"21,2"_s, u"4"_s, u"2"_s, u"1"_s, u"1"_s}));
    EXPECT_TRUE(f->chkVisualizar->isChecked());
    f->txtLinIni->setText(u"3"_s);
    f->txtColIni->setText(u"2"_s);
    f->cmbModelo->setCurrentIndex(0);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the test emits it
    // to make the form load the model. The sizes and the column count change, while the start row
    // and column typed before are kept.
    emit f->cmbModelo->activated(0);
    EXPECT_EQ(valores(), (QStringList{u"25,4"_s, u"69,8"_s, u"12,7"_s, u"12,7"_s, u"4,8"_s, u"3"_s, u"3"_s, u"2"_s}));
    f->carregarEtiquetas(u"pimaco 6084/6184/6284"_s);  // not the exact name: nothing changes
    EXPECT_EQ(f->txtAltura->text(), u"25,4"_s);
}

TEST_F(Etiquetas, LimpezaAoSairDasCaixas)
{
    struct Caso
    {
        const char *caixa;
        QString digitado, limpo;
    } casos[] = {
        {"txtAltura", u"abc"_s, u"0"_s},   {"txtMSup", u"12,50"_s, u"12,5"_s}, {"txtLinIni", u""_s, u"1"_s},
        {"txtColunas", u"2,5"_s, u"2"_s},  {"txtColunas", u"3,5"_s, u"4"_s},  {"txtColIni", u"40000"_s, u"1"_s},
        {"txtMEsq", u"-3"_s, u"-3"_s},     {"txtLinIni", u"-2"_s, u"-2"_s},
    };
    frmConfEtiqueta *f = abrirConf();
    f->activateWindow();
    for (const Caso &c : casos) {
        auto *caixa = teste::achar<QLineEdit>(*f, c.caixa);
        // The cleanup hangs on losing focus, so the box must really have it first. Events are
        // processed after both focus changes so that each takes effect before the text is set or
        // read.
        caixa->setFocus();
        teste::processar();
        caixa->setText(c.digitado);
        f->cmbModelo->setFocus();
        teste::processar();
        EXPECT_EQ(caixa->text(), c.limpo) << c.caixa << " " << c.digitado.toStdString();
    }
}

TEST_F(Etiquetas, ValoresQueNaoCabemNaFolhaNaoImprimem)
{
    partes(2);
    struct Caso
    {
        const char *caixa;
        QString valor;
        QStringList nomes;
    } casos[] = {
        {"txtColunas", u"0"_s, {u"Colunas"_s}},    {"txtColunas", u"3"_s, {u"Colunas"_s}},
        {"txtColunas", u"300"_s, {u"Colunas"_s}},  {"txtLinIni", u"0"_s, {u"Linha"_s}},
        {"txtLinIni", u"20000"_s, {u"Linha"_s}},   {"txtColIni", u"0"_s, {u"Coluna"_s}},
        {"txtAltura", u"0"_s, {u"Altura"_s}},      {"txtMSup", u"-1"_s, {u"Margem Sup"_s}},
        {"txtAltura", u"300"_s, {u"Altura"_s}},    {"txtLargura", u"0"_s, {u"Largura"_s}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caixa);
        frmConfEtiqueta *f = abrirConf();
        teste::achar<QLineEdit>(*f, c.caixa)->setText(c.valor);
        msg.limpar();
        f->cmdImprimir->click();
        ASSERT_EQ(msg.vistas().size(), 1);
        EXPECT_EQ(msg.vistas()[0].texto, Interacao::listaDeCampos(u"Os seguintes dados são inválidos: "_s, c.nomes));
        EXPECT_EQ(ctx.achar<frmConfEtiqueta>(), f);  // still open
        // A refused print leaves the form open, so it is closed here; the next case then starts
        // from a new form with the model's values.
        f->close();
        teste::processar();
    }
    EXPECT_TRUE(ctx.impressao.documentos().isEmpty());
}

} // namespace

namespace {

TEST_F(Etiquetas, TextoCortadoNaBordaDaEtiqueta)
{
    partes(1);
    rlt_Etiquetas *r = ctx.janela<rlt_Etiquetas>();
    r->Altura(25.4);
    r->Largura(50);
    r->MargemEsquerda(0);
    r->MargemSuperior(10);
    r->MargemInferior(10);
    r->Colunas(2);
    r->LinhaInicio(1);
    r->ColunaInicio(2);
    r->Config(u"Select * from cliente"_s);
    // Paginating again gives access to the laid-out pieces with their widths, which the recorded
    // operations are not used for here. With no left margin and 50 mm labels, the second label
    // ends at 100 mm, and the name's box must stop there within one twip.
    const QList<PaginaRelatorio> paginas = r->Relatorio.paginar();
    ASSERT_EQ(paginas.size(), 1);
    bool achou = false;
    for (const CampoRelatorio &p : paginas[0].pecas)
        if (p.caption == u"Parte 01"_s) {
            achou = true;
            EXPECT_NEAR(p.left + p.width, 2 * 50 * Mm, 1);  // ends at the second label's right edge
        }
    EXPECT_TRUE(achou);
}

} // namespace
