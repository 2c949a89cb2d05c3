/*
 * Starts the program: sets the locale and Qt translations, builds the shared context and opens the
 * login window.
 */
#include "foundation/programa.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "core/datas.h"
#include "foundation/frmlogin.h"

namespace finvora {

void configurarLocale(QApplication &app)
{
    QLocale::setDefault(localeBR());
    const QString pasta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The first catalogue that loads wins; the second name is only a fallback.
    for (const char *nome : {"qtbase_pt_BR", "qt_pt_BR"}) {
        auto *t = new QTranslator(&app);
        if (t->load(QString::fromLatin1(nome), pasta)) {
            QCoreApplication::installTranslator(t);
            break;
        }
        delete t;
    }
}

Programa::Programa() : m_ctx(new Contexto{m_config, m_interacao, m_shell, m_relogio, m_janelas})
{
    m_ctx->chaveiro = std::make_shared<ChaveiroSistema>();
}

Programa::~Programa()
{
    // Windows go first, while the context still exists: m_ctx, declared last, is destroyed before
    // m_janelas.
    m_janelas.descarregarTodas();
}

void Programa::iniciar()
{
    // The login window is the first window; its load decides what comes next.
    m_ctx->janela<frmlogin>()->Form_Load();
}

} // namespace finvora
