#include "foundation/camposregistro.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextEdit>
#include <QToolButton>
#include <memory>

#include "core/datas.h"
#include "core/dinheiro.h"
#include "foundation/contexto.h"
#include "foundation/modfuncbasicas.h"

namespace finvora {

// ---- CampoData

CampoData::CampoData(QWidget *parent) : QWidget(parent)
{
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    m_editor = new QLineEdit(this);
    m_editor->setObjectName(QStringLiteral("editor"));
    m_editor->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    m_botao = new QToolButton(this);
    m_botao->setObjectName(QStringLiteral("calendario"));
    m_botao->setText(QStringLiteral("▾"));
    m_botao->setToolTip(QStringLiteral("Calendário"));
    m_botao->setFocusPolicy(Qt::NoFocus);
    l->addWidget(m_editor);
    l->addWidget(m_botao);
    setFocusProxy(m_editor);
    connect(m_editor, &QLineEdit::editingFinished, this, &CampoData::confirmarTexto);
    connect(m_botao, &QToolButton::clicked, this, &CampoData::abrirCalendario);
    // Wide enough for a whole date in whatever font the window gives the box, now and later.
    m_editor->installEventFilter(this);
    ajustarLargura();
}

int CampoData::larguraMinimaEditor(const QLineEdit *editor)
{
    const QFontMetrics fm(editor->font());
    int digito = 0;
    for (char c = '0'; c <= '9'; ++c)
        digito = std::max(digito, fm.horizontalAdvance(QLatin1Char(c)));
    const int texto = std::max(fm.horizontalAdvance(QStringLiteral("00/00/0000")),
                               8 * digito + 2 * fm.horizontalAdvance(QLatin1Char('/')));
    // As the box lays its text out: two pixels each side and the cursor, its text and
    // contents margins, then the frame its style draws around them.
    const QMargins t = editor->textMargins();
    const QMargins c = editor->contentsMargins();
    const int largura = texto + 2 * 2 + 1 + t.left() + t.right() + c.left() + c.right();
    const int altura = fm.height() + t.top() + t.bottom() + c.top() + c.bottom();
    QStyleOptionFrame opcao;
    opcao.initFrom(editor);
    opcao.rect = QRect(0, 0, largura, altura);
    opcao.lineWidth = editor->hasFrame() ? editor->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, editor) : 0;
    opcao.midLineWidth = 0;
    opcao.state |= QStyle::State_Sunken;
    opcao.features = QStyleOptionFrame::None;
    const QSize s = editor->style()->sizeFromContents(QStyle::CT_LineEdit, &opcao, QSize(largura, altura), editor);
    // The style's own frame (SE_LineEditContents) may take more than the size it reports.
    const QRect dentro = editor->style()->subElementRect(QStyle::SE_LineEditContents, &opcao, editor);
    const int moldura = dentro.isValid() ? std::max(0, largura - dentro.width()) : 0;
    return std::max(s.width(), largura + moldura);
}

void CampoData::ajustarLargura()
{
    const int editor = larguraMinimaEditor(m_editor);
    m_editor->setMinimumWidth(editor);
    setMinimumWidth(editor + m_botao->sizeHint().width());
}

bool CampoData::eventFilter(QObject *alvo, QEvent *evento)
{
    if (alvo == m_editor && (evento->type() == QEvent::FontChange || evento->type() == QEvent::StyleChange))
        ajustarLargura();
    return QWidget::eventFilter(alvo, evento);
}

QString CampoData::texto() const
{
    const QDate d = data();
    return d.isValid() ? dataParaMostrar(d) : m_editor->text().trimmed();
}

QDate CampoData::data() const
{
    return dataDeMostrada(m_editor->text());
}

bool CampoData::vazio() const
{
    return m_editor->text().trimmed().isEmpty();
}

bool CampoData::ilegivel() const
{
    return dataIlegivel(m_editor->text());
}

bool dataIlegivel(const QString &texto)
{
    return !texto.trimmed().isEmpty() && !dataDeMostrada(texto).isValid();
}

void CampoData::setTexto(const QString &texto)
{
    if (texto.trimmed().isEmpty()) {
        setData(QDate());
        return;
    }
    const QDate d = dataDeMostrada(texto);
    if (d.isValid())
        setData(d);
}

void CampoData::setData(const QDate &d)
{
    m_editor->setText(dataParaMostrar(d));
    avisarMudanca();
}

void CampoData::avisarMudanca()
{
    const QDate d = data();
    if (d == m_data)
        return;
    m_data = d;
    emit dataAlterada(m_data);
}

void CampoData::confirmarTexto()
{
    // A date shows in its full form; a text that is no date stays as typed, for the window
    // to refuse: it is never replaced by the date the field held before.
    if (const QDate d = data(); d.isValid())
        m_editor->setText(dataParaMostrar(d));
    else if (vazio())
        m_editor->clear();
    avisarMudanca();
}

void CampoData::abrirCalendario()
{
    if (!m_popup) {
        m_popup = new QWidget(this, Qt::Popup);
        auto *l = new QVBoxLayout(m_popup);
        l->setContentsMargins(0, 0, 0, 0);
        m_calendario = new QCalendarWidget(m_popup);
        m_calendario->setObjectName(QStringLiteral("calendarioPopup"));
        m_calendario->setLocale(localeBR());
        l->addWidget(m_calendario);
        connect(m_calendario, &QCalendarWidget::clicked, this, [this](const QDate &d) {
            setData(d);
            m_popup->hide();
            m_editor->setFocus();
        });
    }
    m_calendario->setSelectedDate(data().isValid() ? data() : QDate::currentDate());
    m_popup->move(mapToGlobal(QPoint(0, height())));
    m_popup->show();
}

// ---- date checks

QStringList datasIlegiveis(std::initializer_list<DataNomeada> campos)
{
    QStringList nomes;
    for (const DataNomeada &c : campos)
        if (c.campo && c.campo->ilegivel())
            nomes << c.nome;
    return nomes;
}

bool datasLegiveis(Interacao &interacao, std::initializer_list<DataNomeada> campos)
{
    const QStringList nomes = datasIlegiveis(campos);
    if (nomes.isEmpty())
        return true;
    interacao.camposInvalidos(nomes);
    return false;
}

bool periodoLegivel(Interacao &interacao, const CampoData *inicio, const CampoData *fim)
{
    return datasLegiveis(interacao, {{inicio, QStringLiteral("Data inicial")}, {fim, QStringLiteral("Data final")}});
}

TeclaModificada teclaModificada(const QKeyEvent *k)
{
    const Qt::KeyboardModifiers m = k->modifiers();
    if (!(m & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)))
        return TeclaModificada::Nao;
    const QString t = k->text();
    if (t.isEmpty() || !t[0].isPrint())
        return TeclaModificada::Nao;  // the modifier's own press, navigation keys
    if ((m & Qt::AltModifier) && (m & Qt::ControlModifier))
        return TeclaModificada::Nao;  // AltGr, where the system reports it as Ctrl+Alt: a character of the layout
    if (m & (Qt::AltModifier | Qt::MetaModifier))
        return TeclaModificada::Descartar;
    return TeclaModificada::Comando;
}

std::optional<bool> filtroTeclaModificada(const QKeyEvent *k)
{
    switch (teclaModificada(k)) {
    case TeclaModificada::Descartar:
        return true;
    case TeclaModificada::Comando:
        return false;
    case TeclaModificada::Nao:
        break;
    }
    return std::nullopt;
}

// ---- CamposRegistro

CamposRegistro::CamposRegistro(Contexto &ctx, QWidget *dialogo, Atalhos atalhos)
    : QObject(dialogo), m_ctx(ctx), m_dialogo(dialogo), m_atalhos(std::move(atalhos))
{
    // The dialog's own key-down, when no field has the keyboard.
    dialogo->installEventFilter(this);
}

QColor CamposRegistro::corFoco()
{
    return QColor(255, 255, 192);  // &HC0FFFF
}

void CamposRegistro::registrar(QWidget *w, Tipo tipo, std::function<void()> aoSair)
{
    m_campos.append({tipo, w, std::move(aoSair)});
    w->installEventFilter(this);
    if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(this);
    if (auto *data = qobject_cast<CampoData *>(w))
        data->editor()->installEventFilter(this);
    if (auto *t = qobject_cast<QTextEdit *>(w))
        t->viewport()->installEventFilter(this);
    if (auto *t = qobject_cast<QPlainTextEdit *>(w))
        t->viewport()->installEventFilter(this);
}

void CamposRegistro::caixaTexto(QLineEdit *c) { registrar(c, Tipo::Texto); }
void CamposRegistro::caixaTexto(QComboBox *c) { registrar(c, Tipo::Texto); }
void CamposRegistro::caixaTexto(QTextEdit *c) { registrar(c, Tipo::Texto); }
void CamposRegistro::caixaTexto(QPlainTextEdit *c) { registrar(c, Tipo::Texto); }
void CamposRegistro::caixaDinheiro(QLineEdit *c, std::function<void()> aoSair)
{
    // Text dragged in would pass by the key filter: a money box takes none.
    c->setAcceptDrops(false);
    registrar(c, Tipo::Dinheiro, std::move(aoSair));
}
void CamposRegistro::campoData(CampoData *c) { registrar(c, Tipo::Data); }
void CamposRegistro::comboAutoCompletar(QComboBox *c)
{
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);  // the program completes by itself, from the first item
    registrar(c, Tipo::AutoCompletar);
}
void CamposRegistro::comboEscolha(QComboBox *c, bool textoDoPrograma)
{
    // Refuses typing: only list items can be chosen. The box may still show a saved text.
    c->setEditable(textoDoPrograma);
    if (textoDoPrograma) {
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr);
        c->lineEdit()->setReadOnly(true);
    }
    registrar(c, Tipo::Escolha);
}
void CamposRegistro::caixaMarcar(QCheckBox *c) { registrar(c, Tipo::Marcar); }
void CamposRegistro::apenasAtalhos(QWidget *c) { registrar(c, Tipo::Marcar); }
void CamposRegistro::semTeclasModificadas(QWidget *c) { registrar(c, Tipo::Simples); }

const CamposRegistro::Campo *CamposRegistro::campoDe(QObject *o) const
{
    for (const Campo &c : m_campos) {
        if (c.widget == o)
            return &c;
        if (o && o->parent() == c.widget)  // the combo's line edit, the date's editor, a viewport
            return &c;
    }
    return nullptr;
}

void CamposRegistro::pintar(QWidget *w, bool foco)
{
    QWidget *alvo = w;
    if (auto *d = qobject_cast<CampoData *>(w))
        alvo = d->editor();
    QPalette p = alvo->palette();
    p.setColor(QPalette::Base, foco ? corFoco() : QColor(Qt::white));
    p.setColor(QPalette::Button, foco ? corFoco() : QColor(Qt::white));
    alvo->setPalette(p);
    alvo->setAutoFillBackground(true);
}

void CamposRegistro::proximoCampo(QWidget *w)
{
    // As if the user had pressed Tab, once the current key has been handled.
    QWidget *alvo = w->focusProxy() ? w->focusProxy() : w;
    QMetaObject::invokeMethod(
        alvo, [alvo] { QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier); QApplication::sendEvent(alvo, &tab); },
        Qt::QueuedConnection);
}

bool CamposRegistro::aceitaNoDinheiro(const QString &texto, int posicao, QChar c)
{
    if (c == QChar(8))
        return true;
    const bool digito = c.unicode() >= '0' && c.unicode() <= '9';
    if (!digito && c != QLatin1Char(',') && c != QLatin1Char('.'))
        return false;
    const qsizetype virgula = texto.indexOf(QLatin1Char(','));
    if (c == QLatin1Char(',') && virgula >= 0)
        return false;
    if (virgula >= 0 && texto.size() - virgula - 1 == 2 && posicao >= virgula + 1)
        return false;
    return true;
}

bool CamposRegistro::aceitaColarNoDinheiro(const QString &texto, int inicio, int fim, const QString &colado)
{
    // Key by key, as if the pasted text had been typed over the selection.
    QString t = texto;
    t.remove(inicio, fim - inicio);
    int pos = inicio;
    for (const QChar c : colado) {
        if (c == QChar(8) || !aceitaNoDinheiro(t, pos, c))
            return false;
        t.insert(pos++, c);
    }
    return true;
}

void CamposRegistro::colarNoDinheiro(QLineEdit *caixa, QClipboard::Mode modo)
{
    if (caixa->isReadOnly())
        return;
    // Blanks and a line break around a copied amount are not part of it.
    const QString colado = QApplication::clipboard()->text(modo).trimmed();
    const int inicio = caixa->hasSelectedText() ? caixa->selectionStart() : caixa->cursorPosition();
    const int fim = caixa->hasSelectedText() ? caixa->selectionEnd() : inicio;
    if (colado.isEmpty() || !aceitaColarNoDinheiro(caixa->text(), inicio, fim, colado)) {
        // Refused whole: "12,345" is not stored as "12,35", nor "-0,01" as a negative amount.
        QApplication::beep();
        return;
    }
    caixa->insert(colado);
}

QString CamposRegistro::textoAoSairDoDinheiro(const QString &texto)
{
    QString t = formatarValor(texto);
    if (t.isEmpty() || t.startsWith(QLatin1Char('.')) || t.startsWith(QLatin1Char(',')))
        t = QStringLiteral("00,00");
    return formatarValor(t);
}

namespace {
bool ehAtalho(const QKeyEvent *k)
{
    // Alt alone held with a key; the Alt key's own press is not a shortcut.
    const int t = k->key();
    return k->modifiers() == Qt::AltModifier && t != Qt::Key_Alt && t != Qt::Key_Shift && t != Qt::Key_Control
        && t != Qt::Key_Meta && t != Qt::Key_AltGr;
}
} // namespace

bool CamposRegistro::eventFilter(QObject *alvo, QEvent *e)
{
    const auto tipoEvento = e->type();
    if (tipoEvento == QEvent::ContextMenu || tipoEvento == QEvent::MouseButtonRelease) {
        // A paste from the box's menu or with the middle button goes through the money rule too.
        const Campo *campo = campoDe(alvo);
        if (!campo || campo->tipo != Tipo::Dinheiro || alvo != campo->widget)
            return false;
        auto *le = static_cast<QLineEdit *>(campo->widget);
        if (tipoEvento == QEvent::MouseButtonRelease) {
            auto *m = static_cast<QMouseEvent *>(e);
            if (m->button() != Qt::MiddleButton || !QApplication::clipboard()->supportsSelection())
                return false;
            colarNoDinheiro(le, QClipboard::Selection);
            return true;
        }
        std::unique_ptr<QMenu> menu(le->createStandardContextMenu());
        if (QAction *colar = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
            colar->disconnect();
            connect(colar, &QAction::triggered, le, [this, le] { colarNoDinheiro(le, QClipboard::Clipboard); });
        }
        menu->exec(static_cast<QContextMenuEvent *>(e)->globalPos());
        return true;
    }
    if (tipoEvento != QEvent::KeyPress && tipoEvento != QEvent::KeyRelease && tipoEvento != QEvent::FocusIn
        && tipoEvento != QEvent::FocusOut)
        return false;

    if (alvo == m_dialogo) {
        if (tipoEvento == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(e);
            if (ehAtalho(k) && m_atalhos && m_comportamento.atalhosAlt)
                m_atalhos(codigoTecla(k));
        }
        return false;
    }
    const Campo *campo = campoDe(alvo);
    if (!campo)
        return false;
    QWidget *w = campo->widget;
    if (campo->tipo == Tipo::Simples)
        return tipoEvento == QEvent::KeyPress
            && teclaModificada(static_cast<QKeyEvent *>(e)) == TeclaModificada::Descartar;

    switch (tipoEvento) {
    case QEvent::FocusIn:
        if (campo->tipo == Tipo::Marcar)
            return false;
        if (campo->tipo == Tipo::Data && m_comportamento.noTopo)
            SempreNoTopo(m_ctx, QStringLiteral("desativo"), m_dialogo);
        pintar(w, true);
        if (campo->tipo == Tipo::Dinheiro) {
            auto *le = static_cast<QLineEdit *>(w);
            le->setText(formatarValor(le->text()));
        }
        return false;
    case QEvent::FocusOut: {
        if (campo->tipo == Tipo::Marcar)
            return false;
        // Focus moving inside the field (a combo's own editor) is not leaving it.
        QWidget *focado = QApplication::focusWidget();
        if (focado && (focado == w || w->isAncestorOf(focado)))
            return false;
        if (campo->tipo == Tipo::Data && m_comportamento.noTopo)
            SempreNoTopo(m_ctx, QStringLiteral("ativo"), m_dialogo);
        pintar(w, false);
        if (campo->tipo == Tipo::Dinheiro) {
            auto *le = static_cast<QLineEdit *>(w);
            le->setText(textoAoSairDoDinheiro(le->text()));
            if (campo->aoSair)
                campo->aoSair();
        }
        return false;
    }
    case QEvent::KeyRelease:
        if (campo->tipo == Tipo::AutoCompletar)
            AutoCompletarCombo(codigoTecla(static_cast<QKeyEvent *>(e)), static_cast<QComboBox *>(w));
        return false;
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(e);
        if (ehAtalho(k) && m_comportamento.atalhosAlt) {
            if (m_atalhos)
                m_atalhos(codigoTecla(k));
            return true;
        }
        // A paste into a money box goes through the same rule as typing.
        if (campo->tipo == Tipo::Dinheiro && k->matches(QKeySequence::Paste)) {
            colarNoDinheiro(static_cast<QLineEdit *>(w), QClipboard::Clipboard);
            return true;
        }
        // A key held with Alt or Ctrl types nothing: with no shortcut to answer, Alt+A is not
        // an "a", and Ctrl is left to the box's own commands, never to the key filters below.
        if (const std::optional<bool> r = filtroTeclaModificada(k))
            return *r;
        if (campo->tipo == Tipo::Marcar)
            return false;
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        const bool multilinha = qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w);
        if (enter && m_comportamento.enterAvanca) {
            proximoCampo(w);
            // The Enter character itself: refused by money boxes and choice combos; a
            // multi-line box takes its line break.
            return !multilinha;
        }
        if (campo->tipo == Tipo::Escolha) {
            // Arrow keys still move through the list; typed characters are refused.
            return (!k->text().isEmpty() && k->text()[0].isPrint()) || k->key() == Qt::Key_Backspace;
        }
        if (campo->tipo == Tipo::Dinheiro) {
            const QString txt = k->text();
            if (k->key() == Qt::Key_Backspace)
                return false;
            if (txt.isEmpty() || !txt[0].isPrint())
                return false;  // navigation keys, Delete: not characters
            auto *le = static_cast<QLineEdit *>(w);
            const int pos = le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
            return !aceitaNoDinheiro(le->text(), pos, txt[0]);
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace finvora
