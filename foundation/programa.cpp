#include "foundation/programa.h"

#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QTranslator>

#include "core/datas.h"

namespace finvora {

void configurarLocale(QApplication &app)
{
    QLocale::setDefault(localeBR());
    const QString pasta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char *nome : {"qtbase_pt_BR", "qt_pt_BR"}) {
        auto *t = new QTranslator(&app);
        if (t->load(QString::fromLatin1(nome), pasta)) {
            QCoreApplication::installTranslator(t);
            break;
        }
        delete t;
    }
}

Programa::Programa() : m_ctx(new Contexto{m_config, m_interacao, m_shell, m_relogio, m_janelas}) {}

Programa::~Programa()
{
    m_janelas.descarregarTodas();
}

void Programa::iniciar()
{
    // Until the login window exists, a plain window stands in as the first one.
    auto *janela = new QLabel(QStringLiteral("Finvora organizando a sua vida financeira!"));
    janela->setObjectName(QStringLiteral("frmprovisoria"));
    janela->setWindowTitle(QStringLiteral("Finvora"));
    janela->setAlignment(Qt::AlignCenter);
    janela->resize(480, 240);
    janela->setAttribute(Qt::WA_DeleteOnClose);
    janela->show();
}

} // namespace finvora
