/*
 * Sets up the printing of label sheets. The measurements of a known sheet model are copied into
 * text boxes that the user may change, and each box is tidied when it loses the focus. The print
 * button reads the boxes afresh, checks them together and either names the bad ones or passes the
 * values and the query to the label report, then unloads the window. The query must be given
 * through `carregarsql` before printing, as the report is configured with whatever `m_sql` holds
 * then.
 */
#include "parties/frmconfetiqueta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <limits>

#include "core/datas.h"
#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "parties/rlt_etiquetas.h"

namespace finvora {

using namespace Qt::StringLiterals;
using construcao::novo;

namespace modEtiquetas {

const Modelo (&modelos())[5]
{
    // The numbers follow the field order of `Medidas`: height, width, left margin, top margin,
    // bottom margin, columns. The third entry is thus a label of 33.9 by 106.3 mm, 4.0 mm from the
    // left, 21.2 mm from top and bottom, in 2 columns.
    static const Modelo m[5] = {
        {u"Pimaco 6080/6180", {25.4, 69.8, 4.8, 12.7, 12.7, 3}},
        {u"Pimaco 6081/6181/6281/62581", {25.4, 106.3, 4.8, 12.7, 12.7, 2}},
        {u"Pimaco 6082/6182/6282/62582", {33.9, 106.3, 4.0, 21.2, 21.2, 2}},
        {u"Pimaco 6083/6183/6283", {50.8, 106.3, 4.0, 12.7, 12.7, 2}},
        {u"Pimaco 6084/6184/6284", {84.7, 106.3, 4.0, 12.7, 12.7, 2}},
    };
    return m;
}

// The comparison is case-sensitive. The pointer leads into the static table, so it stays valid and
// must not be deleted.
const Modelo *modelo(const QString &nome)
{
    for (const Modelo &m : modelos())
        if (nome == QStringView(m.nome))
            return &m;
    return nullptr;
}

} // namespace modEtiquetas

namespace {

// Must equal a name in `modelos()` to the letter: the constructor uses the result of the lookup
// without a null check.
const char16_t ModeloInicial[] = u"Pimaco 6082/6182/6282/62582";

// Writes the fewest digits that read back as the same double, in the locale `lerNumero` reads, so
// a value survives the trip through a box.
QString numeroCurto(double v)
{
    return localeBR().toString(v, 'g', QLocale::FloatingPointShortest);
}

std::optional<double> lerNumero(const QString &texto)
{
    bool ok = false;
    const double v = localeBR().toDouble(texto.trimmed(), &ok);
    // The parser also accepts words for infinity and not-a-number, which no measurement can be;
    // they count as unreadable, like an empty box.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// A 16-bit whole number: halves go to the even neighbour.
std::optional<int> lerInteiro(const QString &texto)
{
    const auto v = lerNumero(texto);
    if (!v)
        return std::nullopt;
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4. The range is tested after
    // rounding, so 32767.4 is accepted as 32767 while 32767.5 becomes 32768 and is refused.
    const double r = std::nearbyint(*v);
    if (r < std::numeric_limits<qint16>::min() || r > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return int(r);
}

} // namespace

// Only unreadable text turns into 0. A negative number is kept as typed and left for the print
// check to refuse.
QString frmConfEtiqueta::limparMilimetros(const QString &texto)
{
    const auto v = lerNumero(texto);
    return v ? numeroCurto(*v) : u"0"_s;
}

// Text that is unreadable or beyond 16 bits becomes 1, but 0 and negative numbers stay and are
// refused on printing.
QString frmConfEtiqueta::limparInteiro(const QString &texto)
{
    const auto v = lerInteiro(texto);
    return v ? QString::number(*v) : u"1"_s;
}

frmConfEtiqueta::frmConfEtiqueta(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(u"frmConfEtiqueta"_s);
    setWindowTitle(u"Configura Etiqueta"_s);

    cmbModelo = novo<QComboBox>(this, "cmbModelo");
    auto caixa = [this](const char *nome) {
        auto *c = construcao::caixa(this, nome, {});
        // The filter is what brings each box's loss of focus to `eventFilter`.
        c->installEventFilter(this);
        return c;
    };
    txtAltura = caixa("txtAltura");
    txtLargura = caixa("txtLargura");
    txtMSup = caixa("txtMSup");
    txtMInf = caixa("txtMInf");
    txtMEsq = caixa("txtMEsq");
    txtColunas = caixa("txtColunas");
    txtLinIni = caixa("txtLinIni");
    txtColIni = caixa("txtColIni");
    chkVisualizar = novo<QCheckBox>(this, "chkVisualizar");
    chkVisualizar->setText(u"Visualizar Impressão"_s);
    chkVisualizar->setChecked(true);
    cmdImprimir = construcao::botao(this, "cmdImprimir", u"IMPRIMIR"_s);

    auto *g = new QGridLayout(this);
    int linha = 0;
    g->addWidget(construcao::rotulo(this, u"Modelo"_s, cmbModelo), linha, 0);
    g->addWidget(cmbModelo, linha++, 1, 1, 2);
    const std::pair<const char16_t *, QLineEdit *> medidas[] = {
        {u"Altura:", txtAltura}, {u"Largura:", txtLargura}, {u"Margem Sup:", txtMSup},
        {u"Margem Inf:", txtMInf}, {u"Margem Esq:", txtMEsq}};
    for (const auto &[rotulo, campo] : medidas) {
        g->addWidget(construcao::rotulo(this, QString::fromUtf16(rotulo), campo), linha, 0);
        g->addWidget(campo, linha, 1);
        g->addWidget(new QLabel(u"mm"_s, this), linha++, 2);
    }
    g->addWidget(construcao::rotulo(this, u"Colunas:"_s, txtColunas), linha, 0);
    g->addWidget(txtColunas, linha++, 1);
    g->addWidget(new QLabel(u"Iniciar impressão na Etiqueta da"_s, this), linha++, 0, 1, 3);
    g->addWidget(construcao::rotulo(this, u"Linha"_s, txtLinIni), linha, 0);
    g->addWidget(txtLinIni, linha++, 1);
    g->addWidget(construcao::rotulo(this, u"Coluna"_s, txtColIni), linha, 0);
    g->addWidget(txtColIni, linha++, 1);
    g->addWidget(chkVisualizar, linha++, 0, 1, 3);
    g->addWidget(cmdImprimir, linha, 0, 1, 3);

    txtLinIni->setText(u"1"_s);
    txtColIni->setText(u"1"_s);
    for (const auto &m : modEtiquetas::modelos())
        cmbModelo->addItem(QString::fromUtf16(m.nome));
    // `m_medidas` has no initial value of its own, so it is filled before `carregarEtiquetas`,
    // which keeps the old measurements when a name is unknown.
    m_medidas = modEtiquetas::modelo(QString::fromUtf16(ModeloInicial))->medidas;
    cmbModelo->setCurrentText(QString::fromUtf16(ModeloInicial));
    carregarEtiquetas(cmbModelo->currentText());

    // `activated` fires for a choice by the user, not for a change made in code, hence the direct
    // call above. Picking the same model again also fires it and overwrites edited boxes.
    connect(cmbModelo, &QComboBox::activated, this, [this] { carregarEtiquetas(cmbModelo->currentText()); });
    connect(cmdImprimir, &QPushButton::clicked, this, &frmConfEtiqueta::cmdImprimir_Click);
}

frmConfEtiqueta::~frmConfEtiqueta() = default;

void frmConfEtiqueta::carregarsql(const QString &sql)
{
    m_sql = sql;
}

void frmConfEtiqueta::carregarEtiquetas(const QString &nome)
{
    if (const auto *m = modEtiquetas::modelo(nome))
        m_medidas = m->medidas;
    // Edits in the boxes are never copied back to `m_medidas`, so this restores the measurements
    // of the last model applied.
    txtAltura->setText(numeroCurto(m_medidas.altura));
    txtLargura->setText(numeroCurto(m_medidas.largura));
    txtMSup->setText(numeroCurto(m_medidas.margemSuperior));
    txtMInf->setText(numeroCurto(m_medidas.margemInferior));
    txtMEsq->setText(numeroCurto(m_medidas.margemEsquerda));
    txtColunas->setText(numeroCurto(m_medidas.colunas));
}

bool frmConfEtiqueta::eventFilter(QObject *alvo, QEvent *evento)
{
    if (evento->type() == QEvent::FocusOut) {
        if (auto *c = qobject_cast<QLineEdit *>(alvo)) {
            if (c == txtColunas || c == txtLinIni || c == txtColIni)
                c->setText(limparInteiro(c->text()));
            else
                c->setText(limparMilimetros(c->text()));
        }
    }
    // The event goes on to the base class, so the box still handles its own loss of focus.
    return QWidget::eventFilter(alvo, evento);
}

void frmConfEtiqueta::cmdImprimir_Click()
{
    const auto altura = lerNumero(txtAltura->text());
    const auto largura = lerNumero(txtLargura->text());
    const auto msup = lerNumero(txtMSup->text());
    const auto minf = lerNumero(txtMInf->text());
    const auto mesq = lerNumero(txtMEsq->text());
    const auto colunas = lerInteiro(txtColunas->text());
    const auto linha = lerInteiro(txtLinIni->text());
    const auto coluna = lerInteiro(txtColIni->text());

    // Values the report cannot lay out are named before anything is printed.
    QStringList invalidos;
    const bool alturaOk = altura && *altura > 0;
    const bool largOk = largura && *largura > 0;
    const bool supOk = msup && *msup >= 0;
    const bool infOk = minf && *minf >= 0;
    const bool esqOk = mesq && *mesq >= 0;
    // Stays true when the height or a margin is already bad, so that the height is not blamed for
    // a wrong margin.
    bool umaLinha = true;
    if (alturaOk && supOk && infOk) {
        // A throwaway report works out whether one label row fits between the margins. Margins are
        // converted from millimetres to centimetres and the row height to twips.
        RelatorioLista teste;
        teste.papel = QPageSize(QPageSize::Letter);
        teste.margemsuperior = *msup / 10;
        teste.margeminferior = *minf / 10;
        teste.Det.altura = float(*altura) * rlt_Etiquetas::TwipsPorMm;
        umaLinha = teste.linhasPorFolha() >= 1;
    }
    if (!alturaOk || !umaLinha)
        invalidos << u"Altura"_s;
    if (!largOk)
        invalidos << u"Largura"_s;
    if (!supOk)
        invalidos << u"Margem Sup"_s;
    if (!infOk)
        invalidos << u"Margem Inf"_s;
    if (!esqOk)
        invalidos << u"Margem Esq"_s;
    // Every column must start on the sheet.
    const bool colunasOk = colunas && *colunas >= 1
                           && (!largOk || !esqOk
                               || *mesq + (*colunas - 1) * *largura < modEtiquetas::LarguraFolha);
    if (!colunasOk)
        invalidos << u"Colunas"_s;
    const bool colunaOk = coluna && *coluna >= 1;
    bool linhaOk = linha && *linha >= 1;
    if (linhaOk && colunasOk && colunaOk) {
        // Counts the label places left blank before the first one: row 3, column 2 on a two-column
        // sheet gives 2 * 2 + 1 = 5. A start column beyond the last counts as the last. The count
        // must fit in 16 bits.
        const qint64 brancos = qint64(*linha - 1) * *colunas + (qMin(*coluna, *colunas) - 1);
        linhaOk = brancos <= std::numeric_limits<qint16>::max();
    }
    if (!linhaOk)
        invalidos << u"Linha"_s;
    if (!colunaOk)
        invalidos << u"Coluna"_s;
    if (!invalidos.isEmpty()) {
        m_ctx.interacao.camposInvalidos(invalidos);
        return;
    }

    rlt_Etiquetas *r = m_ctx.janela<rlt_Etiquetas>();
    // Each optional holds a value here, since an empty one would have added a name to `invalidos`,
    // and `lerInteiro` has already kept the whole numbers within `qint16`.
    r->Altura(*altura);
    r->Largura(*largura);
    r->MargemEsquerda(*mesq);
    r->MargemSuperior(*msup);
    r->MargemInferior(*minf);
    r->Colunas(qint16(*colunas));
    r->LinhaInicio(qint16(*linha));
    r->ColunaInicio(qint16(*coluna));
    r->Relatorio.papel = QPageSize(QPageSize::Letter);
    r->Relatorio.visualizar = chkVisualizar->isChecked();
    r->Config(m_sql);
    m_ctx.janelas.descarregar(this);
}

} // namespace finvora
