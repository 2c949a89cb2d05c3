/*
 * Turns the asynchronous jobs of qtkeychain into plain calls that return a value. Reading and
 * writing each set up a job on the stack, run it to its end in a local event loop, and translate
 * its error into the three states of the keyring.
 */
#include "platform/chaveiro.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

#include "platform/pausa.h"

namespace finvora {

namespace {

Chaveiro::Estado estadoDe(QKeychain::Error erro)
{
    switch (erro) {
    case QKeychain::NoError:
        return Chaveiro::Estado::Ok;
    case QKeychain::EntryNotFound:
        return Chaveiro::Estado::SemEntrada;
    default:
        return Chaveiro::Estado::Indisponivel;
    }
}

// The jobs answer through the event loop; the caller waits for the answer here.
void esperar(QKeychain::Job &job)
{
    QEventLoop laco;
    QObject::connect(&job, &QKeychain::Job::finished, &laco, &QEventLoop::quit);
    job.start();
    const Pausa::Trecho trecho;  // the work waits here as it would in a yield
    laco.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

Chaveiro::Leitura ChaveiroSistema::ler(const QString &entrada)
{
    QKeychain::ReadPasswordJob job(Servico);
    // The job lives on the stack and its error and text are read after it finishes, so it must not
    // delete itself.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(entrada);
    esperar(job);
    Leitura l;
    l.estado = estadoDe(job.error());
    if (l.estado == Estado::Ok)
        l.segredo = job.textData();
    return l;
}

Chaveiro::Estado ChaveiroSistema::gravar(const QString &entrada, const QString &segredo)
{
    QKeychain::WritePasswordJob job(Servico);
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(entrada);
    job.setTextData(segredo);
    esperar(job);
    // A write has no "no such entry" case: every error, EntryNotFound included, counts as
    // Indisponivel.
    return job.error() == QKeychain::NoError ? Estado::Ok : Estado::Indisponivel;
}

} // namespace finvora
