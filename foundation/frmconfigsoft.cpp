/*
 * Builds the settings window and keeps its controls and the configuration store in step. The
 * constructor creates the controls, puts them in a fixed starting state and then loads the stored
 * values over it; a box or option the load changes runs the same handler a click would run. Text
 * and font fields are stored when they lose focus or the window closes, the other switches and
 * colours when they are clicked. Some handlers also tick an entry of the main window's menu or
 * write the autostart entry. The order of building, connecting and loading matters, because the
 * handlers write to the store.
 */
#include "foundation/frmconfigsoft.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/contexto.h"
#include "foundation/janelaprincipal.h"
#include "foundation/modregistro.h"
#include "foundation/opcoes.h"
#include "platform/pastas.h"

namespace finvora {

namespace {

// The twelve colours of the three colour groups, as colour numbers (red in the low byte).
constexpr quint32 coresOpcoes[12] = {
    0xFFFFFF, 0xC0FFFF, 0xC0E0FF, 0xFFC0C0, 0xC0C0FF, 0xE0E0E0,
    0xC0FFC0, 0xFF8080, 0xFFFFC0, 0x000000, 0x0080FF, 0x800000,
};

// What a screen reader says for each colour square.
constexpr const char16_t *nomesCores[12] = {
    u"Branco", u"Amarelo claro", u"Laranja claro", u"Azul claro", u"Vermelho claro", u"Cinza claro",
    u"Verde claro", u"Azul médio", u"Ciano claro", u"Preto", u"Laranja", u"Azul escuro",
};

// A wrapped explanatory label at nine tenths of the inherited font size, so 10 points become 9.
// The parent widget owns it.
QLabel *nota(const QString &t, QWidget *pai)
{
    auto *l = new QLabel(t, pai);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setPointSizeF(f.pointSizeF() * 0.9);
    l->setFont(f);
    return l;
}

/// An index of a colour group as stored ("0" to "11"); nothing for any other text.
std::optional<int> indiceDeCor(const QString &t)
{
    // Surrounding blanks are dropped before the conversion: " 7 " gives 7, while "12", "-1" and an
    // empty text give nothing. Callers turn that into -1, which selects no square.
    bool ok = false;
    const int i = t.trimmed().toInt(&ok);
    if (!ok || i < 0 || i > 11)
        return std::nullopt;
    return i;
}

/// The state of a box from a switch read with Val(): 1 ticked, 0 cleared, anything else unknown.
std::optional<bool> estadoDe(const QString &t)
{
    // Keeping "unknown" apart from "cleared" lets the load leave a box as it stands: a value of 2
    // neither ticks it nor runs its handler.
    const int v = valorNumerico(t);
    if (v == 1)
        return true;
    if (v == 0)
        return false;
    return std::nullopt;
}

// The path shown while the program does not work over the network. The store then holds the word
// "SemRede" instead of this path.
QString localPadrao()
{
    return Pastas::arquivo(QStringLiteral("dados.fnvdb"));
}

} // namespace

QColor frmconfigsoft::corDaOpcao(int indice)
{
    // The index is clamped, so -1 gives the first colour and 15 the last, and the table is never
    // read outside its twelve entries.
    const quint32 n = coresOpcoes[qBound(0, indice, 11)];
    // The low byte is red, the reverse of the usual RRGGBB reading. Entry 10, 0x0080FF, splits
    // into red 255, green 128 and blue 0, which is orange.
    return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
}

// `montar` must run before `Form_Load`, since the load writes straight into the controls and
// compares the stored values with the state `montar` left them in.
frmconfigsoft::frmconfigsoft(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmconfigsoft"));
    setWindowTitle(QStringLiteral("Configurações do software"));
    montar();
    Form_Load();
}

// `montar` put the filter on six objects: the two text boxes, the two combo boxes and the line
// edit inside each combo box. All six have to be released here; one added there needs its removal
// here as well.
frmconfigsoft::~frmconfigsoft()
{
    // The controls are deleted after this object stops being a frmconfigsoft: no focus
    // event may reach the handlers then.
    for (QObject *o : {static_cast<QObject *>(txtnome), static_cast<QObject *>(txtslogan),
                       static_cast<QObject *>(cboftamanho), static_cast<QObject *>(cboffonte)})
        o->removeEventFilter(this);
    // The inner line edit exists only while the combo box is editable, hence the check.
    if (cboftamanho->lineEdit())
        cboftamanho->lineEdit()->removeEventFilter(this);
    if (cboffonte->lineEdit())
        cboffonte->lineEdit()->removeEventFilter(this);
}

void frmconfigsoft::montar()
{
    auto *raiz = new QVBoxLayout(this);
    tabconfig = new QTabWidget(this);
    tabconfig->setObjectName(QStringLiteral("tabconfig"));
    raiz->addWidget(tabconfig);

    // "Conf Visual"
    auto *visual = new QWidget(tabconfig);
    auto *lv = new QVBoxLayout(visual);
    auto *formTextos = new QFormLayout;
    txtnome = new QLineEdit(visual);
    txtnome->setObjectName(QStringLiteral("txtnome"));
    txtslogan = new QLineEdit(visual);
    txtslogan->setObjectName(QStringLiteral("txtslogan"));
    auto *lblnome = new QLabel(QStringLiteral("Nome do usuário ou da empresa"), visual);
    lblnome->setBuddy(txtnome);
    auto *lblslogan = new QLabel(QStringLiteral("Slogan e ou direitos autorais"), visual);
    lblslogan->setBuddy(txtslogan);
    formTextos->addRow(lblnome, txtnome);
    formTextos->addRow(lblslogan, txtslogan);
    lv->addLayout(formTextos);

    auto *grupoFonte = new QGroupBox(QStringLiteral(" Configurar fonte"), visual);
    auto *lf = new QFormLayout(grupoFonte);
    // Serves both font boxes. Being editable is what lets the load show a stored size or font name
    // that is missing from the list.
    auto criarCombo = [&](const char *nome) {
        auto *c = new QComboBox(grupoFonte);
        c->setObjectName(QString::fromLatin1(nome));
        // Chosen from the list only: the text can be set by the program but not typed.
        c->setEditable(true);
        c->lineEdit()->setReadOnly(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        return c;
    };
    cboftamanho = criarCombo("cboftamanho");
    cboffonte = criarCombo("cboffonte");
    auto *lbltamanho = new QLabel(QStringLiteral("Tamanho da fonte:"), grupoFonte);
    lbltamanho->setBuddy(cboftamanho);
    auto *lblfonte = new QLabel(QStringLiteral("Nome da fonte:"), grupoFonte);
    lblfonte->setBuddy(cboffonte);
    lf->addRow(lbltamanho, cboftamanho);
    lf->addRow(lblfonte, cboffonte);

    // Twelve small colour squares in a row; the option's index is its position.
    auto criarCores = [&](std::array<QRadioButton *, 12> &grupo, const char *nome, QWidget *pai,
                          void (frmconfigsoft::*handler)(int)) {
        auto *linha = new QHBoxLayout;
        linha->setSpacing(0);
        // One exclusive group per call, so checking a square clears only the others of its own
        // row.
        auto *botoes = new QButtonGroup(pai);
        for (int i = 0; i < 12; ++i) {
            auto *o = new QRadioButton(pai);
            o->setObjectName(QString::fromLatin1(nome) + QLatin1Char('_') + QString::number(i));
            o->setAccessibleName(QString::fromUtf16(nomesCores[i]));
            o->setToolTip(QString::fromUtf16(nomesCores[i]));
            o->setFixedSize(25, 25);
            // The chosen square is framed, so the choice shows on the dark colours too.
            o->setStyleSheet(QStringLiteral("QRadioButton { background-color: %1; }"
                                            " QRadioButton:checked { border: 2px solid #808080; }")
                                 .arg(corDaOpcao(i).name()));
            botoes->addButton(o, i);
            linha->addWidget(o);
            // The array position, the button id and the index handed to the handler are the same
            // number, and that number is what gets stored. Reordering the colour table would
            // therefore change the meaning of settings already saved.
            grupo[size_t(i)] = o;
            // `clicked` comes from the user and not from `setChecked`, so the load can select a
            // square without storing anything unless it calls the handler itself. The member
            // pointer lets one lambda serve all three groups.
            connect(o, &QRadioButton::clicked, this, [this, handler, i] { (this->*handler)(i); });
        }
        linha->addStretch();
        return linha;
    };
    auto *lblcorfonte = new QLabel(QStringLiteral("Cor da fonte:"), grupoFonte);
    lf->addRow(lblcorfonte);
    lf->addRow(criarCores(optcorfonte, "optcorfonte", grupoFonte, &frmconfigsoft::optcorfonte_Click));
    lv->addWidget(grupoFonte);

    auto *grupoFundo = new QGroupBox(QStringLiteral(" Configurar cor de fundo"), visual);
    auto *lfundo = new QVBoxLayout(grupoFundo);
    auto *frame1 = new QGroupBox(QStringLiteral("Cor 1"), grupoFundo);
    // The squares get `frame1` as parent and the next row gets `frame2`, so the two background
    // colours are chosen independently.
    frame1->setLayout(criarCores(optcorfundo1, "optcorfundo1", frame1, &frmconfigsoft::optcorfundo1_Click));
    auto *frame2 = new QGroupBox(QStringLiteral("Cor 2"), grupoFundo);
    frame2->setLayout(criarCores(optcorfundo2, "optcorfundo2", frame2, &frmconfigsoft::optcorfundo2_Click));
    lfundo->addWidget(frame1);
    lfundo->addWidget(frame2);
    lv->addWidget(grupoFundo);
    lv->addStretch();
    tabconfig->addTab(visual, QStringLiteral("Conf Visual"));

    // "Conf Personlizada"
    auto *pessoal = new QWidget(tabconfig);
    auto *lp = new QVBoxLayout(pessoal);
    chkalertavenc = new QCheckBox(QStringLiteral("Alertas sobre vencimento de contas"), pessoal);
    chkalertavenc->setObjectName(QStringLiteral("chkalertavenc"));
    lp->addWidget(chkalertavenc);
    lp->addWidget(nota(QStringLiteral("Selecionar está opção permite que o software avise quando houver contas vencendo."), pessoal));
    auto *grupoOrdem = new QGroupBox(QStringLiteral("Definir ordem dos dados"), pessoal);
    auto *lo = new QHBoxLayout(grupoOrdem);
    optasc = new QRadioButton(QStringLiteral("Ordem Crescente"), grupoOrdem);
    optasc->setObjectName(QStringLiteral("optasc"));
    optdesc = new QRadioButton(QStringLiteral("Ordem decrescente"), grupoOrdem);
    optdesc->setObjectName(QStringLiteral("optdesc"));
    lo->addWidget(optasc);
    lo->addWidget(optdesc);
    lp->addWidget(grupoOrdem);
    chkatualizar = new QCheckBox(QStringLiteral("Atualizar dados bancários automaticamente"), pessoal);
    chkatualizar->setObjectName(QStringLiteral("chkatualizar"));
    lp->addWidget(chkatualizar);
    lp->addWidget(nota(QStringLiteral("Selecionar está opção permite que o software atualize automaticamente seu saldo bancário, quando uma conta é incluida ou excluida do software."), pessoal));
    chkiniciar = new QCheckBox(QStringLiteral("Iniciar software automaticamente com o windows"), pessoal);
    chkiniciar->setObjectName(QStringLiteral("chkiniciar"));
    lp->addWidget(chkiniciar);
    lp->addWidget(nota(QStringLiteral("Selecionar está opção permite que o software seja iniciado automaticamente quando o windows for iniciado."), pessoal));
    chkdica = new QCheckBox(QStringLiteral("Exibir dica do dia na inicialização do software"), pessoal);
    chkdica->setObjectName(QStringLiteral("chkdica"));
    lp->addWidget(chkdica);
    lp->addWidget(nota(QStringLiteral("Selecionar está opção permite que seja mostrada uma dica toda a vez que o software for iniciado."), pessoal));
    lp->addStretch();
    tabconfig->addTab(pessoal, QStringLiteral("Conf Personlizada"));

    // "Conf Avançada"
    auto *avancada = new QWidget(tabconfig);
    auto *la = new QVBoxLayout(avancada);
    chkrede = new QCheckBox(QStringLiteral("Trabalhar em rede"), avancada);
    chkrede->setObjectName(QStringLiteral("chkrede"));
    la->addWidget(chkrede);
    auto *lblbd = new QLabel(QStringLiteral("Local do bando de dados:"), avancada);
    la->addWidget(lblbd);
    auto *linhaBd = new QHBoxLayout;
    txtbd = new QLineEdit(avancada);
    txtbd->setObjectName(QStringLiteral("txtbd"));
    lblbd->setBuddy(txtbd);
    cmdlocal = new QPushButton(QStringLiteral(". . ."), avancada);
    cmdlocal->setObjectName(QStringLiteral("cmdlocal"));
    cmdlocal->setAccessibleName(QStringLiteral("Escolher o banco de dados"));
    linhaBd->addWidget(txtbd);
    linhaBd->addWidget(cmdlocal);
    la->addLayout(linhaBd);
    la->addWidget(nota(QStringLiteral("É necessário reiniciar o software para que essa atualização tenha efeito."), avancada));
    la->addStretch();
    tabconfig->addTab(avancada, QStringLiteral("Conf Avançada"));

    cmdsair = new QPushButton(QStringLiteral("Sair e salvar configurações"), this);
    cmdsair->setObjectName(QStringLiteral("cmdsair"));
    raiz->addWidget(cmdsair, 0, Qt::AlignRight);

    // The state of the window's design, from which the load starts.
    chkrede->setChecked(true);
    // Ascending order is the starting choice, so the load has to act only when the stored order is
    // "DESC".
    optasc->setChecked(true);

    for (QObject *o : {static_cast<QObject *>(txtnome), static_cast<QObject *>(txtslogan),
                       static_cast<QObject *>(cboftamanho), static_cast<QObject *>(cboffonte),
                       static_cast<QObject *>(cboftamanho->lineEdit()), static_cast<QObject *>(cboffonte->lineEdit())})
        o->installEventFilter(this);

    // The connections are made after the starting state is set. Were `chkrede` connected earlier,
    // ticking it above would run `chkrede_Click` and store an empty path, since `txtbd` is not
    // filled yet.
    connect(chkalertavenc, &QCheckBox::clicked, this, &frmconfigsoft::chkalertavenc_Click);
    connect(chkatualizar, &QCheckBox::clicked, this, &frmconfigsoft::chkatualizar_Click);
    connect(chkdica, &QCheckBox::clicked, this, &frmconfigsoft::chkdica_Click);
    connect(chkiniciar, &QCheckBox::clicked, this, &frmconfigsoft::chkiniciar_Click);
    // Every change of state, not only a click: a screen reader or a shortcut toggles the box
    // without clicking it, and the change must reach the store all the same.
    connect(chkrede, &QCheckBox::toggled, this, &frmconfigsoft::chkrede_Click);
    connect(optasc, &QRadioButton::clicked, this, &frmconfigsoft::optasc_Click);
    connect(optdesc, &QRadioButton::clicked, this, &frmconfigsoft::optdesc_Click);
    connect(cmdlocal, &QPushButton::clicked, this, &frmconfigsoft::cmdlocal_Click);
    connect(cmdsair, &QPushButton::clicked, this, &frmconfigsoft::cmdsair_Click);
}

void frmconfigsoft::pegarfontes()
{
    // Clearing first keeps a second call from listing each font twice. It also wipes the text on
    // show, so a caller has to set the chosen font again afterwards.
    cboffonte->clear();
    cboffonte->addItems(QFontDatabase::families());
}

void frmconfigsoft::Form_Load()
{
    // Filling the text boxes stores nothing, because they are saved on loss of focus only. The
    // boxes and options below differ: where the load changes one, its handler runs and writes.
    Configuracoes &c = m_ctx.config;
    txtnome->setText(opcoes::Nome.ler(c));
    txtslogan->setText(opcoes::Slogan.ler(c));

    cboftamanho->clear();
    for (int t = 9; t <= 16; ++t)
        cboftamanho->addItem(QString::number(t));

    // Only the exact text "1" ticks the box. The handler then writes the autostart entry again
    // through `GravarIniciar`, and if that fails it clears the box and shows the error while the
    // window is loading.
    if (opcoes::Iniciar.ler(c) == QLatin1String("1"))
        marcarNaCarga(chkiniciar, true, &frmconfigsoft::chkiniciar_Click);

    // A stored "7" selects the eighth square and stores index and colour again. Text that is no
    // valid index becomes -1, which leaves the row without a selection and the store untouched.
    selecionarNaCarga(optcorfundo1, indiceDeCor(opcoes::Corescolhida.ler(c)).value_or(-1),
                      &frmconfigsoft::optcorfundo1_Click);
    selecionarNaCarga(optcorfundo2, indiceDeCor(opcoes::Corescolhida2.ler(c)).value_or(-1),
                      &frmconfigsoft::optcorfundo2_Click);

    // The list must be filled before the text is set: clearing empties the edit text and adding to
    // an empty box selects its first entry, so the stored font name would be lost the other way
    // round.
    pegarfontes();
    // The stored text is shown even when it is not one of the sizes 9 to 16 in the list, and it is
    // written back unchanged if the user picks nothing else.
    cboftamanho->setEditText(opcoes::TamanhoFonte.ler(c));
    cboffonte->setEditText(opcoes::Fontenome.ler(c));

    selecionarNaCarga(optcorfonte, indiceDeCor(opcoes::Corescolhidafonte.ler(c)).value_or(-1),
                      &frmconfigsoft::optcorfonte_Click);

    // Only the exact text "DESC" means descending; anything else falls to ascending. `optasc` is
    // already checked after `montar`, so on opening the window the second branch changes and
    // writes nothing.
    if (opcoes::Ordem.ler(c) == QLatin1String("DESC")) {
        if (!optdesc->isChecked()) {
            optdesc->setChecked(true);
            optdesc_Click();
        }
    } else if (!optasc->isChecked()) {
        optasc->setChecked(true);
        optasc_Click();
    }

    // Here any value other than 0 ticks the box, so a stored 2 is shown as ticked and rewritten as
    // "1" by the handler. The two switches below accept only 0 and 1 and ignore the rest.
    marcarNaCarga(chkatualizar, valorNumerico(opcoes::AtualizarSaldo.ler(c)) != 0, &frmconfigsoft::chkatualizar_Click);
    if (const auto dica = estadoDe(opcoes::ExibirDica.ler(c)))
        marcarNaCarga(chkdica, *dica, &frmconfigsoft::chkdica_Click);
    if (const auto alerta = estadoDe(opcoes::AlertasVencimento.ler(c)))
        marcarNaCarga(chkalertavenc, *alerta, &frmconfigsoft::chkalertavenc_Click);

    // The path goes into `txtbd` before `chkrede` is set, because `chkrede_Click` stores whatever
    // that box holds when it runs for a ticked state.
    const QString rede = opcoes::RedeLocal.ler(c);
    txtbd->setText(rede == QLatin1String("SemRede") ? localPadrao() : rede);

    // `chkrede` is still ticked from `montar`. With a stored 1 nothing toggles and no handler
    // runs; with any other value the box is cleared and `chkrede_Click` stores "0" and "SemRede"
    // and shows the local path.
    const bool emRede = valorNumerico(opcoes::EmRede.ler(c)) == 1;
    chkrede->setChecked(emRede);  // a change runs its handler through toggled
    txtbd->setEnabled(emRede);
    cmdlocal->setEnabled(emRede);
}

void frmconfigsoft::marcarNaCarga(QCheckBox *caixa, bool marcado, void (frmconfigsoft::*handler)())
{
    // An unchanged box skips the handler, and with it the write to the store and the menu update.
    // A stored 0 for a box that starts cleared therefore does nothing.
    if (caixa->isChecked() == marcado)
        return;
    // `setChecked` emits no `clicked`, so the handler is called by hand. It reads the new state
    // from the box, which is why the box is set first. This suits only boxes connected through
    // `clicked`; one connected through `toggled` would run its handler twice.
    caixa->setChecked(marcado);
    (this->*handler)();
}

void frmconfigsoft::selecionarNaCarga(std::array<QRadioButton *, 12> &grupo, int indice,
                                      void (frmconfigsoft::*handler)(int))
{
    // The range is tested before the array is read, so -1 from an unreadable setting stops here. A
    // square already selected is not stored again.
    if (indice < 0 || indice > 11 || grupo[size_t(indice)]->isChecked())
        return;
    grupo[size_t(indice)]->setChecked(true);
    (this->*handler)(indice);
}

void frmconfigsoft::marcarMenu(const char *item, bool marcado)
{
    const QString nome = QString::fromLatin1(item);
    // `item` is the name of a menu entry in the main window. The lambda holds references to local
    // variables, so it relies on being run before this method returns.
    m_ctx.servicos.naPrincipal([&](JanelaPrincipal &p) { p.marcarMenu(nome, marcado); });
}

bool frmconfigsoft::eventFilter(QObject *objeto, QEvent *evento)
{
    // The field is saved on the way past and the event is then handed on, so the control still
    // does its own work on losing focus. A source that is not a widget becomes null, which
    // `gravarCampo` ignores.
    if (evento->type() == QEvent::FocusOut)
        gravarCampo(qobject_cast<QWidget *>(objeto));
    return QWidget::eventFilter(objeto, evento);
}

void frmconfigsoft::closeEvent(QCloseEvent *evento)
{
    // Closing the window with a box still focused keeps what was typed in it.
    gravarCampo(focusWidget());
    QWidget::closeEvent(evento);
}

void frmconfigsoft::gravarCampo(QWidget *w)
{
    if (!w)
        return;
    // Either a combo box or the line edit inside it may be the widget reported, so both lead to
    // the same handler. Any other widget, such as a check box holding the focus at closing,
    // matches nothing and stores nothing.
    if (w == txtnome)
        txtnome_LostFocus();
    else if (w == txtslogan)
        txtslogan_LostFocus();
    else if (w == cboftamanho || w == cboftamanho->lineEdit())
        cboftamanho_LostFocus();
    else if (w == cboffonte || w == cboffonte->lineEdit())
        cboffonte_LostFocus();
}

void frmconfigsoft::txtnome_LostFocus()
{
    opcoes::Nome.gravar(m_ctx.config, txtnome->text());
}

void frmconfigsoft::txtslogan_LostFocus()
{
    opcoes::Slogan.gravar(m_ctx.config, txtslogan->text());
}

void frmconfigsoft::cboftamanho_LostFocus()
{
    // `currentText` is taken rather than the list index, so a size loaded from the store but
    // missing from the list survives a pass of the focus.
    opcoes::TamanhoFonte.gravar(m_ctx.config, cboftamanho->currentText());
}

void frmconfigsoft::cboffonte_LostFocus()
{
    opcoes::Fontenome.gravar(m_ctx.config, cboffonte->currentText());
}

void frmconfigsoft::optcorfonte_Click(int indice)
{
    // Two settings are kept together: the index, which the load uses to find the square again, and
    // the colour as text. Option 9 stores "9" and the text for black. Writing only one would leave
    // them disagreeing.
    opcoes::Corescolhidafonte.gravar(m_ctx.config, QString::number(indice));
    opcoes::Corfonte.gravar(m_ctx.config, textoDeCor(corDaOpcao(indice)));
}

void frmconfigsoft::optcorfundo1_Click(int indice)
{
    // `Corescolhida` belongs to the first background and `Corescolhida2` to the second; each is
    // paired with its own colour setting below it.
    opcoes::Corescolhida.gravar(m_ctx.config, QString::number(indice));
    opcoes::CorFundo1.gravar(m_ctx.config, textoDeCor(corDaOpcao(indice)));
}

void frmconfigsoft::optcorfundo2_Click(int indice)
{
    opcoes::Corescolhida2.gravar(m_ctx.config, QString::number(indice));
    opcoes::CorFundo2.gravar(m_ctx.config, textoDeCor(corDaOpcao(indice)));
}

void frmconfigsoft::chkalertavenc_Click()
{
    // The state is read from the box and not passed in, so the same handler serves a click and the
    // load.
    const bool marcado = chkalertavenc->isChecked();
    opcoes::AlertasVencimento.gravar(m_ctx.config, marcado ? QStringLiteral("1") : QStringLiteral("0"));
    marcarMenu("mnualertavenc", marcado);
}

void frmconfigsoft::chkatualizar_Click()
{
    const bool marcado = chkatualizar->isChecked();
    // The menu entry and the stored setting both follow the box, so the main window shows the same
    // state without reading the store again.
    marcarMenu("mnuatualizarsaldo", marcado);
    opcoes::AtualizarSaldo.gravar(m_ctx.config, marcado ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmconfigsoft::chkdica_Click()
{
    const bool marcado = chkdica->isChecked();
    marcarMenu("mnudicadia", marcado);
    opcoes::ExibirDica.gravar(m_ctx.config, marcado ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmconfigsoft::chkiniciar_Click()
{
    const bool marcado = chkiniciar->isChecked();
    // The setting, the box and the menu follow the autostart entry only when it was written,
    // so the program never shows a start with the session that will not happen.
    if (!GravarIniciar(m_ctx, marcado)) {
        // The signals are blocked so that taking the tick back looks like no new change to
        // anything connected to the box.
        QSignalBlocker bloqueio(chkiniciar);
        // `marcado` is the state just asked for, so its opposite is the state before the click.
        chkiniciar->setChecked(!marcado);
        m_ctx.interacao.erro(marcado ? QStringLiteral("não foi possível registrar o início automático do software.")
                                     : QStringLiteral("não foi possível desativar o início automático do software."));
        // Leaving here keeps the stored setting and the menu entry as they were before the
        // attempt.
        return;
    }
    marcarMenu("mnuiniciar", marcado);
    opcoes::Iniciar.gravar(m_ctx.config, marcado ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmconfigsoft::optasc_Click()
{
    opcoes::Ordem.gravar(m_ctx.config, QStringLiteral("ASC"));
}

void frmconfigsoft::optdesc_Click()
{
    opcoes::Ordem.gravar(m_ctx.config, QStringLiteral("DESC"));
}

void frmconfigsoft::chkrede_Click()
{
    // Ticking stores the path on show at that moment. Right after the box was cleared that is the
    // local default path, until another is typed or chosen.
    if (chkrede->isChecked()) {
        opcoes::EmRede.gravar(m_ctx.config, QStringLiteral("1"));
        opcoes::RedeLocal.gravar(m_ctx.config, txtbd->text());
        txtbd->setEnabled(true);
        cmdlocal->setEnabled(true);
    } else {
        // Clearing discards the network path: the store gets the word "SemRede" and the box goes
        // back to the local path, so ticking again does not bring the earlier path back.
        opcoes::EmRede.gravar(m_ctx.config, QStringLiteral("0"));
        opcoes::RedeLocal.gravar(m_ctx.config, QStringLiteral("SemRede"));
        txtbd->setText(localPadrao());
        txtbd->setEnabled(false);
        cmdlocal->setEnabled(false);
    }
}

void frmconfigsoft::cmdlocal_Click()
{
    const QString nome = m_ctx.interacao.abrirArquivo(QStringLiteral("Abrir Banco de dados em rede"),
                                                      QStringLiteral("Arquivos de Banco de dados do software|*.fnvdb"),
                                                      m_ultimoArquivo);
    // An empty name means no file was chosen; the path and the remembered file stay as they are.
    if (nome.isEmpty())
        return;
    m_ultimoArquivo = nome;
    txtbd->setText(nome);
    // Setting the text of the box stores nothing, so the chosen path is written here.
    opcoes::RedeLocal.gravar(m_ctx.config, nome);
}

void frmconfigsoft::cmdsair_Click()
{
    // A path typed into the box after ticking "Trabalhar em rede" is what the user means to use:
    // saving on the way out keeps the store from pointing at the local file meanwhile.
    if (chkrede->isChecked())
        opcoes::RedeLocal.gravar(m_ctx.config, txtbd->text());
    // `close` leads to `closeEvent`, which saves a text or font field that still holds the focus.
    close();
}

} // namespace finvora
