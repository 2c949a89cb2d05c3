/*
 * Shows a waiting window with a progress bar and moves the bar while a long task runs. Progresso
 * opens the window, definirMaximo sets the range, definir reports positions, and concluir or the
 * destructor unloads it. The window is looked up in the context at each update instead of being
 * kept as a pointer, so updates are skipped when it is no longer found.
 */
#include "foundation/frmcarregando.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "foundation/contexto.h"
#include "foundation/modfuncbasicas.h"
#include "platform/pausa.h"

namespace finvora {

namespace {
// Shared by all Progresso objects: when true, definir updates and yields on every call.
bool g_cederSempre = false;
}

QString frmcarregando::tituloPadrao() { return QStringLiteral("Varrendo o banco de dados ..."); }

QString frmcarregando::textoPadrao()
{
    return QStringLiteral("O software está vasculhando o banco de dados e catalogando os dados encontrados com os "
                          "critérios informandos, por favor aguarde ...");
}

frmcarregando::frmcarregando(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmcarregando"));
    setWindowTitle(QStringLiteral("Carregando"));
    auto *layout = new QVBoxLayout(this);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    lbltitulo = new QLabel(tituloPadrao(), this);
    lbltitulo->setObjectName(QStringLiteral("lbltitulo"));
    QFont negrito = lbltitulo->font();
    negrito.setBold(true);
    lbltitulo->setFont(negrito);
    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    lbltexto = new QLabel(textoPadrao(), this);
    lbltexto->setObjectName(QStringLiteral("lbltexto"));
    lbltexto->setWordWrap(true);
    progressobarra = new QProgressBar(this);
    progressobarra->setObjectName(QStringLiteral("progressobarra"));
    progressobarra->setRange(0, 100);
    progressobarra->setValue(0);
    layout->addWidget(Image1);
    layout->addWidget(lbltitulo);
    layout->addWidget(Line1);
    layout->addWidget(lbltexto);
    layout->addWidget(progressobarra);
    resize(420, 160);
    SempreNoTopo(ctx, QStringLiteral("ativo"), this);
}

Progresso::Progresso(Contexto &ctx, const QString &titulo, const QString &texto) : m_ctx(ctx)
{
    frmcarregando *j = ctx.mostrar<frmcarregando>();
    // An empty argument keeps the window's default text.
    if (!titulo.isEmpty())
        j->lbltitulo->setText(titulo);
    if (!texto.isEmpty())
        j->lbltexto->setText(texto);
}

Progresso::~Progresso()
{
    concluir();
}

frmcarregando *Progresso::janela() const
{
    return m_concluido ? nullptr : m_ctx.achar<frmcarregando>();
}

void Progresso::definirMaximo(int n)
{
    m_maximo = n;
    m_valor = 0;
    // With a maximum of 0 or less the bar is left alone here and in the later updates.
    if (frmcarregando *j = janela(); j && n > 0) {
        j->progressobarra->setMaximum(n);
        j->progressobarra->setMinimum(0);
        j->progressobarra->setValue(0);
    }
    ceder();
    m_relogio.start();
}

void Progresso::definir(int posicao)
{
    m_valor = posicao;
    // Skips calls within 50 ms of the last update: steps 10 ms apart move the bar about every
    // fifth time. A position at or past the maximum always gets through.
    if (!g_cederSempre && m_relogio.isValid() && m_relogio.elapsed() < 50 && posicao < m_maximo)
        return;
    m_relogio.start();
    if (frmcarregando *j = janela(); j && m_maximo > 0)
        j->progressobarra->setValue(std::min(posicao, m_maximo));
    ceder();
}

void Progresso::ceder() { Pausa::ceder(); }

void Progresso::cederSempre(bool sempre) { g_cederSempre = sempre; }

void Progresso::concluir()
{
    if (m_concluido)
        return;
    // Shows a last position that definir may have skipped; it must precede the flag, after which
    // janela() returns null.
    if (frmcarregando *j = janela(); j && m_maximo > 0)
        j->progressobarra->setValue(std::min(m_valor, m_maximo));
    m_concluido = true;
    // Searches the context directly, because janela() already answers null here.
    if (frmcarregando *j = m_ctx.achar<frmcarregando>())
        m_ctx.janelas.descarregar(j);
}

} // namespace finvora
