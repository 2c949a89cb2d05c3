/*
 * Gives each test a temporary program folder through environment variables, with helpers that send
 * key events to widgets and flush Qt's event queue.
 */
#include "ambiente.h"

#include <QCoreApplication>
#include <QTest>

namespace finvora::teste {

Ambiente::Ambiente(QDate hoje)
    : config(m_dir.path() + QStringLiteral("/config")), relogio(hoje),
      ctx{config, interacao, shell, relogio, janelas}
{
    qputenv("FINVORA_DIR", m_dir.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (m_dir.path() + QStringLiteral("/xdg")).toUtf8());
    ctx.impressao = DestinoImpressao::gravador();  // no test ever prints on a real printer
    // chaveiro is declared after ctx, so it is constructed later and can only be handed over here
    // in the body.
    ctx.chaveiro = chaveiro;
}

Ambiente::~Ambiente()
{
    janelas.descarregarTodas();
    processar();
    qunsetenv("FINVORA_DIR");
}

void digitar(QWidget *alvo, const QString &texto)
{
    for (QChar c : texto) {
        if (c.unicode() < 128 && c.isPrint())
            QTest::keyClick(alvo, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, alvo, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void processar()
{
    // Outside a running event loop processEvents leaves deferred deletes queued, so they are sent
    // explicitly; the second pass takes those that its handlers add.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace finvora::teste
