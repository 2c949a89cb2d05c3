/*
 * Builds the form that login windows share and turns a click on cmdentrar into one of five
 * outcomes. The constructor creates the boxes and buttons, ties a RealceCaixas to the two text
 * boxes and connects the buttons. cmdentrar_Click then hands both texts to verificarLogin and
 * either passes control to the derived window, through semUsuarios() or aceito(), or leaves this
 * one open for another try.
 */
#include "foundation/janelalogin.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "foundation/contexto.h"
#include "foundation/modfuncbasicas.h"
#include "foundation/verificacaologin.h"

namespace finvora {

namespace {

// The value at the right has blue in its high byte and red in its low one, so C0 is the blue part:
// QColor takes the same bytes in reverse order.
const QColor Amarelo(0xFF, 0xFF, 0xC0);  // &HC0FFFF

void pintar(QLineEdit *caixa, const QColor &cor)
{
    // palette() gives a const reference, so the colour is changed on a copy and takes effect only
    // through setPalette.
    QPalette p = caixa->palette();
    p.setColor(QPalette::Base, cor);
    caixa->setPalette(p);
}

} // namespace

RealceCaixas::RealceCaixas(QWidget *janela, QLineEdit *usuario, QLineEdit *senha)
    : QObject(janela), m_usuario(usuario), m_senha(senha)
{
    for (QLineEdit *caixa : {usuario, senha}) {
        caixa->installEventFilter(this);
        // Enter goes to the next control, as Tab does.
        connect(caixa, &QLineEdit::returnPressed, janela, [caixa] {
            // The focus chain is a ring: the walk ends on coming back to the box, and focus then
            // stays where it was.
            for (QWidget *w = caixa->nextInFocusChain(); w && w != caixa; w = w->nextInFocusChain()) {
                // Labels take no Tab focus and are passed over. In JanelaLogin, Enter in txtsenha
                // therefore lands on cmdentrar without pressing it.
                if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(caixa->window())) {
                    w->setFocus(Qt::TabFocusReason);
                    return;
                }
            }
        });
    }
}

// Moving between the boxes sends FocusOut to the old one first, which whitens both, then FocusIn
// to the new one, which colours it.
bool RealceCaixas::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::FocusIn) {
        pintar(m_usuario, objeto == m_usuario ? Amarelo : QColor(Qt::white));
        pintar(m_senha, objeto == m_senha ? Amarelo : QColor(Qt::white));
    } else if (evento->type() == QEvent::FocusOut) {
        pintar(m_usuario, Qt::white);
        pintar(m_senha, Qt::white);
    }
    // The base class returns false, so the box still handles its own focus event.
    return QObject::eventFilter(objeto, evento);
}

void caixaDeSenha(QLineEdit *caixa)
{
    caixa->setEchoMode(QLineEdit::Password);
    // 35 is the character code of "#". This call replaces any style sheet the box already had.
    caixa->setStyleSheet(QStringLiteral("lineedit-password-character: 35"));
}

JanelaLogin::JanelaLogin(Contexto &ctx, const QString &titulo, const QString &explicacao,
                         const QString &textoEntrar, QWidget *parent)
    : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setWindowTitle(QStringLiteral("Login do usuário"));
    auto nomear = [](QWidget *w, const char *nome) { w->setObjectName(QString::fromLatin1(nome)); };

    Label1 = new QLabel(titulo, this);
    nomear(Label1, "Label1");
    QFont f = Label1->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    Label1->setFont(f);
    Label2 = new QLabel(explicacao, this);
    nomear(Label2, "Label2");
    Label2->setWordWrap(true);
    Image1 = new QLabel(this);
    nomear(Image1, "Image1");
    Line1 = new QFrame(this);
    nomear(Line1, "Line1");
    Line1->setFrameShape(QFrame::HLine);
    Label3 = new QLabel(QStringLiteral("Usuário"), this);
    nomear(Label3, "Label3");
    txtusuario = new QLineEdit(this);
    nomear(txtusuario, "txtusuario");
    Label4 = new QLabel(QStringLiteral("Senha:"), this);
    nomear(Label4, "Label4");
    txtsenha = new QLineEdit(this);
    nomear(txtsenha, "txtsenha");
    caixaDeSenha(txtsenha);
    Label3->setBuddy(txtusuario);
    Label4->setBuddy(txtsenha);
    cmdentrar = new QPushButton(textoEntrar, this);
    nomear(cmdentrar, "cmdentrar");
    cmdcancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    nomear(cmdcancelar, "cmdcancelar");

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Line1);
    auto *grade = new QGridLayout;
    grade->addWidget(Image1, 0, 0, 2, 1);
    grade->addWidget(Label3, 0, 1);
    grade->addWidget(txtusuario, 0, 2);
    grade->addWidget(Label4, 1, 1);
    grade->addWidget(txtsenha, 1, 2);
    layout->addLayout(grade);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdentrar);
    botoes->addWidget(cmdcancelar);
    layout->addLayout(botoes);
    // This order also decides where Enter goes, since RealceCaixas follows the same chain.
    setTabOrder(txtusuario, txtsenha);
    setTabOrder(txtsenha, cmdentrar);
    setTabOrder(cmdentrar, cmdcancelar);
    txtusuario->setFocus();
    resize(420, 240);

    // No pointer is kept: the window is its parent and deletes it.
    new RealceCaixas(this, txtusuario, txtsenha);
    connect(cmdentrar, &QPushButton::clicked, this, [this] { cmdentrar_Click(); });
    // cmdcancelar_Click is pure virtual here; it is reached only on a click, when the derived
    // object is complete.
    connect(cmdcancelar, &QPushButton::clicked, this, [this] { cmdcancelar_Click(); });
}


void JanelaLogin::cmdentrar_Click()
{
    // Undone by the "ativo" call at the end, which the two cases that return skip because the
    // derived window has taken over.
    SempreNoTopo(m_ctx, QStringLiteral("desativo"), this);
    const QString titulo = QStringLiteral("Login");
    const QString invalido = QStringLiteral("Usuário e ou senha inválido, por favor verifique os dados digitados!");
    switch (verificarLogin(m_ctx, txtusuario->text(), txtsenha->text())) {
    case ResultadoLogin::SemUsuarios:
        m_ctx.interacao.mensagem(
            QStringLiteral("Não há nenhum usuário cadastrado, o software será iniciado para adicionar um usuário "
                           "clique no menu principal, gerenciador de login e depois em configurar usuários."),
            titulo, Botoes::Ok, Icone::Exclamacao);
        semUsuarios();
        return;
    case ResultadoLogin::EmBranco:
        m_ctx.interacao.mensagem(QStringLiteral("Digite o nome de usuário e ou a senha!"), titulo, Botoes::Ok,
                                 Icone::Exclamacao);
        break;
    case ResultadoLogin::Invalido:
        m_ctx.interacao.mensagem(invalido, titulo, Botoes::Ok, Icone::Critico);
        break;
    case ResultadoLogin::Aceito:
        aceito();
        return;
    // Nothing is said here for this result; the window just stays open with its texts kept.
    case ResultadoLogin::SemBanco:
        break;
    }
    SempreNoTopo(m_ctx, QStringLiteral("ativo"), this);
}

} // namespace finvora
