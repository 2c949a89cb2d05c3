/*
 * Builds the mail window with its two panels, one for the report and one for the statistics, and
 * keeps their choices in the settings. The menu commands show the window and call abrirPainel,
 * which shows one panel and loads its stored values. Clicks on the boxes and status options are
 * stored at once, while name, address and server are stored only on sending. The constructor
 * creates the widgets, connects them, and then sets up the mail object whose signals report how a
 * sending ended.
 */
#include "mail/frmviaemail.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/camposregistro.h"
#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "mail/frmconfloginemail.h"
#include "mail/opcoesemail.h"
#include "platform/correio.h"
#include "platform/listaview.h"

namespace finvora {

using construcao::rotulo;

namespace {

QLabel *titulo(QWidget *pai, const QString &texto)
{
    auto *l = new QLabel(texto, pai);
    l->setFont(QFont(QStringLiteral("Courier New"), 14, QFont::Bold));
    return l;
}

QLabel *secao(QWidget *pai, const QString &texto, bool cinza)
{
    auto *l = new QLabel(texto, pai);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    if (cinza) {
        // A label does not fill its background by default; without this the grey of the palette
        // would not show.
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
        l->setPalette(p);
    }
    return l;
}

QCheckBox *caixa(QWidget *pai, const char *nome, const QString &texto)
{
    auto *c = new QCheckBox(texto, pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

CampoData *campoData(QWidget *pai, const char *nome)
{
    auto *c = new CampoData(pai);
    c->setObjectName(QString::fromLatin1(nome));
    return c;
}

// Creates a hidden list with one column per title, in the given order, so the position of a title
// is its column index.
ListaView *listaOculta(QWidget *pai, const char *nome, const QStringList &titulos)
{
    auto *l = new ListaView(pai);
    l->setObjectName(QString::fromLatin1(nome));
    QList<ColunaLista> colunas;
    for (const QString &t : titulos)
        {
        ColunaLista c;
        c.titulo = t;
        colunas.append(c);
    }
    l->definirColunas(colunas);
    l->hide();
    return l;
}

QLabel *rotuloOculto(QWidget *pai, const char *nome)
{
    auto *l = construcao::novo<QLabel>(pai, nome);
    l->hide();
    return l;
}

// A stored box value: "0" unticks, "1" ticks; anything that is not one of them leaves it.
void marcar(QCheckBox *caixa, const QString &valor)
{
    bool ok = false;
    const int n = valor.trimmed().toInt(&ok);
    // An empty text or `abc` fails the conversion and `2` fails the range test; either way the box
    // keeps its state. setChecked does not emit `clicked`, so loading a value does not store it
    // again.
    if (ok && (n == 0 || n == 1))
        caixa->setChecked(n == 1);
}

// Writes the same two texts that `marcar` reads, so the two must change together.
QString valorDe(const QCheckBox *caixa)
{
    return caixa->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

// The order matters: the frames come before the widgets placed in them, and the widgets before the
// loops, ligarEscolhas and the connections, which use their pointers. No stored choice is read
// here; abrirPainel does that.
frmviaemail::frmviaemail(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmviaemail"));
    setWindowTitle(QStringLiteral("Via e-mail"));
    m_campos = new CamposRegistro(ctx, this, {});

    auto *v = new QVBoxLayout(this);
    picret = construcao::novo<QFrame>(this, "picret");
    picestatisticas = construcao::novo<QFrame>(this, "picestatisticas");
    v->addWidget(picret);
    v->addWidget(picestatisticas);
    montarRelatorio();
    montarEstatisticas();
    picret->hide();
    picestatisticas->hide();

    // Included until the stored choices say otherwise.
    for (QCheckBox *c : {chkpagar, chkreceber, chkbancario, chkpagarest, chkreceberest, chkbancarioest})
        c->setChecked(true);
    for (QLineEdit *t : {txtnome, txtemail, txtservidor, txtnome2, txtemail2, txtservidor2})
        m_campos->caixaTexto(t);
    ligarEscolhas();
    // The bar is created in montarRelatorio, so this cannot move above that call.
    m_relatorios.Progresbar(barraprogresso);

    // One mail object serves both panels. The window is passed as its parent, and its two signals
    // finish what `enviar` starts.
    SMTP = new Correio(this);
    SMTP->setObjectName(QStringLiteral("SMTP"));
    connect(SMTP, &Correio::sent, this, &frmviaemail::SMTP_sent);
    connect(SMTP, &Correio::failed, this, &frmviaemail::SMTP_failed);
    connect(cmdenviarret, &QPushButton::clicked, this, &frmviaemail::cmdenviarret_Click);
    connect(cmdenviar2, &QPushButton::clicked, this, &frmviaemail::cmdenviar2_Click);
}

// Creates the widgets of the report panel, then lays them out in a grid of four columns. Creation
// must come first, as the layout uses the pointers.
void frmviaemail::montarRelatorio()
{
    QWidget *p = picret;
    txtnome = construcao::novo<QLineEdit>(p, "txtnome");
    txtemail = construcao::novo<QLineEdit>(p, "txtemail");
    txtemail->setText(QString::fromUtf16(opcoes::EmailEmail.padrao));
    txtservidor = construcao::novo<QLineEdit>(p, "txtservidor");
    txtservidor->setText(QString::fromUtf16(opcoes::EmailServidor.padrao));
    cmdlogin1 = construcao::botao(p, "cmdlogin1", QStringLiteral("Configurar login"));
    chkpagar = caixa(p, "chkpagar", QStringLiteral("Incluír contas a pagar"));
    chkreceber = caixa(p, "chkreceber", QStringLiteral("Incluír contas a receber"));
    chkbancario = caixa(p, "chkbancario", QStringLiteral("Incluír  movimento bancário"));
    chkpordata = caixa(p, "chkpordata", QStringLiteral("Filtrar por datas"));
    cboinicioret = campoData(p, "cboinicioret");
    cbofinalret = campoData(p, "cbofinalret");
    opttodosret = construcao::novo<QRadioButton>(p, "opttodosret");
    opttodosret->setText(QStringLiteral("Enviar todos os dados"));
    // Gives the group a selection from the start, so a status is chosen even when the stored type
    // matches none of the known texts.
    opttodosret->setChecked(true);
    optpendentesret = construcao::novo<QRadioButton>(p, "optpendentesret");
    optpendentesret->setText(QStringLiteral("Apenas Pendentes"));
    optconcluidosret = construcao::novo<QRadioButton>(p, "optconcluidosret");
    optconcluidosret->setText(QStringLiteral("Apenas Concluídos"));
    cmdaviso = construcao::botao(p, "cmdaviso", QStringLiteral("Aviso importante"));
    cmdenviarret = construcao::botao(p, "cmdenviarret", QStringLiteral("Enviar e-mail e salvar configurações"));
    const QStringList lancamento = {QStringLiteral("ID"),        QStringLiteral("Data"),
                                    QStringLiteral("Descrição / Centro de custo"), QStringLiteral("Documento"),
                                    QStringLiteral("@parte"),    QStringLiteral("Venc."),
                                    QStringLiteral("Valor"),     QStringLiteral("Estatus"),
                                    QStringLiteral("Conta Origem")};
    // Payables and receivables share their column titles except the fifth: `@parte`, at index 4,
    // becomes `Fornecedor` in one copy and `Cliente` in the other.
    QStringList pagar = lancamento, receber = lancamento;
    pagar.replaceInStrings(QStringLiteral("@parte"), QStringLiteral("Fornecedor"));
    receber.replaceInStrings(QStringLiteral("@parte"), QStringLiteral("Cliente"));
    // These lists, the hidden labels and the progress bar are children of the panel but are not
    // added to the grid, so they take no room in the form.
    lstpagar = listaOculta(p, "lstpagar", pagar);
    lstreceber = listaOculta(p, "lstreceber", receber);
    lstmovimento = listaOculta(p, "lstmovimento",
                               {QStringLiteral("ID"), QStringLiteral("Data"), QStringLiteral("Tipo de movimento"),
                                QStringLiteral("Conta origem"), QStringLiteral("Conta destino"),
                                QStringLiteral("Valor"), QStringLiteral("Estatus"), QStringLiteral("Informações")});
    lblpagar = rotuloOculto(p, "lblpagar");
    lblreceber = rotuloOculto(p, "lblreceber");
    lblmovimento = rotuloOculto(p, "lblmovimento");
    barraprogresso = construcao::novo<QProgressBar>(p, "barraprogresso");
    barraprogresso->hide();

    auto *g = new QGridLayout(p);
    // The current row. Widgets that share a row use `l`, and the last of them uses `l++`: the
    // title takes row 0, the section row 1, then the name label and its field both take row 2 and
    // leave `l` at 3.
    int l = 0;
    g->addWidget(titulo(p, QStringLiteral("Relatório via e-mail")), l++, 0, 1, 4);
    g->addWidget(secao(p, QStringLiteral("Seus dados"), true), l++, 0, 1, 4);
    g->addWidget(rotulo(p, QStringLiteral("Seu Nome:"), txtnome), l, 0);
    g->addWidget(txtnome, l++, 1, 1, 3);
    g->addWidget(rotulo(p, QStringLiteral("Seu e-mail:"), txtemail), l, 0);
    g->addWidget(txtemail, l++, 1, 1, 3);
    g->addWidget(rotulo(p, QStringLiteral("Servidor de e-mail:"), txtservidor), l, 0);
    // Spans columns 1 and 2 only, unlike the two fields above, which leaves column 3 for the login
    // button.
    g->addWidget(txtservidor, l, 1, 1, 2);
    g->addWidget(cmdlogin1, l++, 3);
    g->addWidget(secao(p, QStringLiteral("Configurações:"), false), l++, 0, 1, 4);
    g->addWidget(chkpagar, l, 0, 1, 2);
    g->addWidget(opttodosret, l++, 2, 1, 2);
    g->addWidget(chkreceber, l, 0, 1, 2);
    g->addWidget(optpendentesret, l++, 2, 1, 2);
    g->addWidget(chkbancario, l, 0, 1, 2);
    g->addWidget(optconcluidosret, l++, 2, 1, 2);
    g->addWidget(chkpordata, l++, 0, 1, 4);
    auto *datas = new QHBoxLayout;
    datas->addWidget(rotulo(p, QStringLiteral("Entre:"), cboinicioret->editor()));
    datas->addWidget(cboinicioret);
    datas->addWidget(rotulo(p, QStringLiteral("e"), cbofinalret->editor()));
    datas->addWidget(cbofinalret);
    g->addLayout(datas, l++, 0, 1, 4);
    g->addWidget(cmdaviso, l, 0, 1, 2);
    g->addWidget(cmdenviarret, l++, 2, 1, 2);
}

// Follows montarRelatorio for the second panel, with widgets and a grid of its own. It has no
// status options, lists or notice button, so code that handles both panels must not expect a
// counterpart for those.
void frmviaemail::montarEstatisticas()
{
    QWidget *p = picestatisticas;
    txtnome2 = construcao::novo<QLineEdit>(p, "txtnome2");
    txtemail2 = construcao::novo<QLineEdit>(p, "txtemail2");
    txtemail2->setText(QString::fromUtf16(opcoes::EmailEmail.padrao));
    txtservidor2 = construcao::novo<QLineEdit>(p, "txtservidor2");
    txtservidor2->setText(QString::fromUtf16(opcoes::EmailServidor.padrao));
    cmdlogin2 = construcao::botao(p, "cmdlogin2", QStringLiteral("Configurar login"));
    chkpagarest = caixa(p, "chkpagarest", QStringLiteral("Incluír contas a pagar"));
    chkreceberest = caixa(p, "chkreceberest", QStringLiteral("Incluír contas a receber"));
    chkbancarioest = caixa(p, "chkbancarioest", QStringLiteral("Incluír  movimento bancário"));
    chkpordatasest = caixa(p, "chkpordatasest", QStringLiteral("Filtrar por datas"));
    cbodata1est = campoData(p, "cbodata1est");
    cbodata2est = campoData(p, "cbodata2est");
    cmdenviar2 = construcao::botao(p, "cmdenviar2", QStringLiteral("Enviar e-mail e salvar configurações"));

    auto *g = new QGridLayout(p);
    int l = 0;
    g->addWidget(titulo(p, QStringLiteral("Estatísticas via e-mail")), l++, 0, 1, 4);
    g->addWidget(secao(p, QStringLiteral("Seus dados"), true), l++, 0, 1, 4);
    g->addWidget(rotulo(p, QStringLiteral("Seu Nome:"), txtnome2), l, 0);
    g->addWidget(txtnome2, l++, 1, 1, 3);
    g->addWidget(rotulo(p, QStringLiteral("Seu e-mail:"), txtemail2), l, 0);
    g->addWidget(txtemail2, l++, 1, 1, 3);
    g->addWidget(rotulo(p, QStringLiteral("Servidor de e-mail:"), txtservidor2), l, 0);
    g->addWidget(txtservidor2, l, 1, 1, 2);
    g->addWidget(cmdlogin2, l++, 3);
    g->addWidget(secao(p, QStringLiteral("Configurações:"), false), l++, 0, 1, 4);
    g->addWidget(secao(p, QStringLiteral("Dados a serem enviado:"), false), l++, 0, 1, 4);
    g->addWidget(chkpagarest, l++, 0, 1, 4);
    g->addWidget(chkreceberest, l++, 0, 1, 4);
    g->addWidget(chkbancarioest, l++, 0, 1, 4);
    g->addWidget(chkpordatasest, l++, 0, 1, 4);
    auto *datas = new QHBoxLayout;
    datas->addWidget(rotulo(p, QStringLiteral("Entre:"), cbodata1est->editor()));
    datas->addWidget(cbodata1est);
    datas->addWidget(rotulo(p, QStringLiteral("e"), cbodata2est->editor()));
    datas->addWidget(cbodata2est);
    g->addLayout(datas, l++, 0, 1, 4);
    g->addWidget(cmdenviar2, l++, 0, 1, 4);
}

// Runs once, from the constructor, after both panels are built. A second call would connect the
// signals twice.
void frmviaemail::ligarEscolhas()
{
    // Each click stores what the box or option shows now; nothing else is stored on change.
    const auto guardar = [this](QCheckBox *c, const Opcao &o) {
        // `c` is captured by value but `o` by reference, so it must name an object that outlives
        // the window, as the options in `opcoes` do. A temporary would leave the handler with a
        // dangling reference.
        connect(c, &QCheckBox::clicked, this, [this, c, &o] { o.gravar(m_ctx.config, valorDe(c)); });
    };
    // Each panel has options of its own for its boxes, such as EmailPagar and EmailPagar2, so a
    // choice in one does not change the other.
    guardar(chkpagar, opcoes::EmailPagar);
    guardar(chkreceber, opcoes::EmailReceber);
    guardar(chkbancario, opcoes::EmailBancario);
    guardar(chkpordata, opcoes::EmailEntreDatas);
    guardar(chkpagarest, opcoes::EmailPagar2);
    guardar(chkreceberest, opcoes::EmailReceber2);
    guardar(chkbancarioest, opcoes::EmailBancario2);
    guardar(chkpordatasest, opcoes::EmailEntreDatas2);
    const auto habilitar = [this](QCheckBox *c, CampoData *d1, CampoData *d2) {
        // `toggled` also fires when abrirPainel changes the box from the stored value, which
        // `clicked` would not do, so the date fields follow the box in both cases.
        connect(c, &QCheckBox::toggled, this, [d1, d2](bool marcada) {
            d1->setEnabled(marcada);
            d2->setEnabled(marcada);
        });
    };
    habilitar(chkpordata, cboinicioret, cbofinalret);
    habilitar(chkpordatasest, cbodata1est, cbodata2est);
    const auto tipo = [this](QRadioButton *o, const QString &valor) {
        // `valor` is copied into the handler, because the argument is gone once `tipo` returns.
        connect(o, &QRadioButton::clicked, this, [this, valor] { opcoes::EmailTipoRet.gravar(m_ctx.config, valor); });
    };
    // abrirPainel compares the stored type with these exact texts; changing one only here would
    // stop that choice from being restored.
    tipo(opttodosret, QStringLiteral("Todos"));
    tipo(optpendentesret, QStringLiteral("Pendentes"));
    tipo(optconcluidosret, QStringLiteral("Concluidos"));
    connect(cmdaviso, &QPushButton::clicked, this, &frmviaemail::cmdaviso_Click);
    connect(cmdlogin1, &QPushButton::clicked, this, &frmviaemail::abrirLogin);
    connect(cmdlogin2, &QPushButton::clicked, this, &frmviaemail::abrirLogin);
}

// The caller needs no window beforehand: `mostrar` supplies it, and abrirPainel then switches it
// to the report, whichever panel was visible.
frmviaemail *frmviaemail::mnuretviaemail_Click(Contexto &ctx)
{
    frmviaemail *j = ctx.mostrar<frmviaemail>();
    j->abrirPainel(true);
    return j;
}

frmviaemail *frmviaemail::mnuestviaemail_Click(Contexto &ctx)
{
    frmviaemail *j = ctx.mostrar<frmviaemail>();
    j->abrirPainel(false);
    return j;
}

// Shows one panel and loads it from the settings. Name, address and server come from the same
// options for both panels, so data sent from one appear in the other when it is next opened. Text
// typed but not yet sent is overwritten. The dates themselves are not stored, only whether the
// filter is on.
void frmviaemail::abrirPainel(bool relatorio)
{
    Configuracoes &c = m_ctx.config;
    // Only one panel is ever visible: both lie at the same place.
    (relatorio ? picestatisticas : picret)->hide();
    (relatorio ? picret : picestatisticas)->show();
    setWindowTitle(relatorio ? QStringLiteral("Enviar relatório via e-mail")
                             : QStringLiteral("Enviar estatísticas via e-mail"));
    marcar(relatorio ? chkpagar : chkpagarest, (relatorio ? opcoes::EmailPagar : opcoes::EmailPagar2).ler(c));
    marcar(relatorio ? chkreceber : chkreceberest, (relatorio ? opcoes::EmailReceber : opcoes::EmailReceber2).ler(c));
    marcar(relatorio ? chkbancario : chkbancarioest,
           (relatorio ? opcoes::EmailBancario : opcoes::EmailBancario2).ler(c));
    (relatorio ? txtnome : txtnome2)->setText(opcoes::EmailNome.ler(c));
    (relatorio ? txtemail : txtemail2)->setText(opcoes::EmailEmail.ler(c));
    (relatorio ? txtservidor : txtservidor2)->setText(opcoes::EmailServidor.ler(c));
    const QString entreDatas = (relatorio ? opcoes::EmailEntreDatas : opcoes::EmailEntreDatas2).ler(c);
    QCheckBox *porData = relatorio ? chkpordata : chkpordatasest;
    marcar(porData, entreDatas);
    bool ok = false;
    // `toggled` does not fire when the box already had the stored state, so the date fields are
    // set here as well. `1` converts to 1.0 and enables them; `0` or an empty text disables them.
    // `ok` is read after the conversion, since `&&` evaluates its left side first.
    const bool habilitar = entreDatas.trimmed().toDouble(&ok) == 1.0 && ok;
    (relatorio ? cboinicioret : cbodata1est)->setEnabled(habilitar);
    (relatorio ? cbofinalret : cbodata2est)->setEnabled(habilitar);
    if (!relatorio)
        return;
    // Compared exactly, letter case included; any other value leaves the selection as it is.
    const QString tipo = opcoes::EmailTipoRet.ler(c);
    // Selecting an option by code emits no `clicked`, so the stored type is not written again.
    if (tipo == QStringLiteral("Todos"))
        opttodosret->setChecked(true);
    else if (tipo == QStringLiteral("Pendentes"))
        optpendentesret->setChecked(true);
    else if (tipo == QStringLiteral("Concluidos"))
        optconcluidosret->setChecked(true);
}

void frmviaemail::cmdaviso_Click()
{
    m_ctx.interacao.mensagem(
        QStringLiteral("É recomendável enviar pequenas quantidade de dados por e-mail, pois este processo pode ser "
                       "extremamente lento se enviado todo o banco de dados, você pode filtrar os dados entre datas "
                       "para que o envio seja mais rápido."),
        QStringLiteral("Aviso"), Botoes::Ok, Icone::Informacao);
}

// Serves the login button of both panels. Nothing is handed back from that window: prepararCorreio
// reads the stored login and password at each sending, so changes count once they are saved.
void frmviaemail::abrirLogin()
{
    m_ctx.mostrar<frmconfloginemail>();
}

} // namespace finvora
