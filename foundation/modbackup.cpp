#include "foundation/modbackup.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <chrono>
#include <filesystem>
#include <thread>
#include <cerrno>
#include <system_error>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/destinoprotegido.h"
#include "foundation/janelaprincipal.h"
#include "platform/bd.h"
#include "platform/errosistema.h"
#include "platform/pastas.h"

namespace finvora {

namespace {

const QString filtroBackup = QStringLiteral("Arquivo de banco de dados(*.fnvdb)|*.fnvdb");

/// Closes the shared recordsets and the connection, then every other connection of the
/// process, so that the file is held open by nothing. Each step on its own: a recordset that
/// was never opened is simply passed over.
void liberarBanco(Contexto &ctx)
{
    EstadoPrograma &e = *ctx.estado;
    auto fechar = [](std::shared_ptr<Recordset> &rs) {
        try {
            if (rs)
                rs->Close();
        } catch (...) {
        }
        rs.reset();
    };
    fechar(e.rspagar);
    fechar(e.rsreceber);
    fechar(e.rsbancario);
    try {
        if (e.conexao)
            e.conexao->Close();
    } catch (...) {
    }
    e.conexao.reset();
    fechar(e.rslogininicia);
    fechar(e.rscliente);
    fechar(e.rsfornecedor);
    fechar(e.rscompromisso);
    fechar(e.rsbanco);
    fechar(e.rsplanoconta);
    try {
        fecharConexoes(ctx);
    } catch (...) {
    }
}

QString nativo(const QString &caminho)
{
    return QDir::toNativeSeparators(caminho);
}

bool falhar(QString *erro, const QString &texto)
{
    if (erro)
        *erro = texto;
    return false;
}

/// Opens `temporario` beside `destino`, so that the final rename stays on one file system and is
/// one step.
bool abrirAoLado(const QString &destino, QTemporaryFile &temporario, QString *erro)
{
    const QString pasta = QFileInfo(destino).absolutePath();
    if (!QFileInfo(pasta).isDir())
        return falhar(erro, QStringLiteral("a pasta \"%1\" não existe.").arg(nativo(pasta)));
    temporario.setFileTemplate(pasta + QLatin1Char('/') + QFileInfo(destino).fileName() + QStringLiteral(".XXXXXX.tmp"));
    temporario.setAutoRemove(true);
    if (!temporario.open())
        return falhar(erro, QStringLiteral("não foi possível gravar na pasta \"%1\": %2").arg(nativo(pasta), descricaoErroArquivo(temporario, errno)));
    return true;
}

/// Puts the finished copy in the place of `destino`, in one step.
bool trocar(const QString &caminhoTemporario, const QString &destino, QString *erro)
{
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(caminhoTemporario.toStdU16String()),
                            std::filesystem::path(destino.toStdU16String()), ec);
    if (ec)
        return falhar(erro, QStringLiteral("não foi possível substituir o arquivo \"%1\": %2")
                                .arg(nativo(destino), descricaoErroSistema(ec.value())));
    return true;
}

} // namespace

bool copiarBancoComSeguranca(const QString &origem, const QString &destino, QString *erro, bool verificar,
                             bool descartarDiario)
{
    QFile fonte(origem);
    if (!fonte.open(QIODevice::ReadOnly))
        return falhar(erro, QStringLiteral("não foi possível abrir o arquivo \"%1\": %2").arg(nativo(origem), descricaoErroArquivo(fonte, errno)));

    const QFileInfo infoDestino(destino);
    QTemporaryFile temporario;
    if (!abrirAoLado(destino, temporario, erro))
        return false;

    QByteArray bloco;
    while (!fonte.atEnd()) {
        bloco = fonte.read(1 << 20);
        if (bloco.isEmpty() && fonte.error() != QFileDevice::NoError)
            return falhar(erro, QStringLiteral("não foi possível ler o arquivo \"%1\": %2").arg(nativo(origem), descricaoErroArquivo(fonte, errno)));
        if (temporario.write(bloco) != bloco.size())
            return falhar(erro, QStringLiteral("não foi possível gravar o arquivo \"%1\": %2").arg(nativo(destino), descricaoErroArquivo(temporario, errno)));
    }
    if (fonte.error() != QFileDevice::NoError)
        return falhar(erro, QStringLiteral("não foi possível ler o arquivo \"%1\": %2").arg(nativo(origem), descricaoErroArquivo(fonte, errno)));
    if (!temporario.flush())
        return falhar(erro, QStringLiteral("não foi possível gravar o arquivo \"%1\": %2").arg(nativo(destino), descricaoErroArquivo(temporario, errno)));
#ifdef Q_OS_UNIX
    if (::fsync(temporario.handle()) != 0)
        return falhar(erro, QStringLiteral("não foi possível gravar o arquivo \"%1\" no disco.").arg(nativo(destino)));
#endif
    const QString caminhoTemporario = temporario.fileName();
    temporario.close();
    // The copy is readable as the file it replaces was (or as its source, for a new file).
    temporario.setPermissions(infoDestino.exists() ? QFile::permissions(destino) : fonte.permissions());

    if (verificar) {
        QString motivo;
        if (!verificarBancoDados(caminhoTemporario, &motivo))
            return falhar(erro, motivo);
        QFile::remove(caminhoTemporario + QStringLiteral("-journal"));
    }
    if (descartarDiario) {
        // A journal left by the old file would be played back into the new one at the next
        // opening and damage it.
        const QString diario = destino + QStringLiteral("-journal");
        if (QFileInfo::exists(diario) && !QFile::remove(diario))
            return falhar(erro, QStringLiteral("não foi possível remover o arquivo \"%1\".").arg(nativo(diario)));
    }

    if (!trocar(caminhoTemporario, destino, erro))
        return false;
    temporario.setAutoRemove(false);
    return true;
}

namespace {

/// The backup's file name: a name typed without an extension gets ".fnvdb", so that the
/// restore, which lists only those files, finds it.
QString nomeDoBackup(const QString &escolhido)
{
    if (escolhido.isEmpty() || !QFileInfo(escolhido).suffix().isEmpty())
        return escolhido;
    return escolhido.endsWith(QLatin1Char('.')) ? escolhido + QStringLiteral("fnvdb")
                                                 : escolhido + QStringLiteral(".fnvdb");
}

} // namespace

bool copiarBancoPeloMotor(const QString &origem, const QString &destino, QString *erro)
{
    {
        QFile fonte(origem);
        if (!fonte.open(QIODevice::ReadOnly))
            return falhar(erro, QStringLiteral("não foi possível abrir o arquivo \"%1\": %2").arg(nativo(origem), descricaoErroArquivo(fonte, errno)));
    }
    const QFileInfo infoDestino(destino);
    // The engine takes the empty file as a new database.
    QTemporaryFile temporario;
    if (!abrirAoLado(destino, temporario, erro))
        return false;
    const QString caminhoTemporario = temporario.fileName();
    temporario.close();
    const QString diarioTemporario = caminhoTemporario + QStringLiteral("-journal");
    struct SemDiario
    {
        const QString &diario;
        ~SemDiario() { QFile::remove(diario); }
    } semDiario{diarioTemporario};

    try {
        // Another program writing the file holds it in short bursts: the opening is tried again
        // at short intervals, for up to 10 s, to find a moment between two of its writes.
        std::shared_ptr<Conexao> fonte;
        QElapsedTimer espera;
        espera.start();
        for (;;) {
            try {
                fonte = Conexao::abrirSemEspera(origem, ChaveBanco::doPrograma());
                break;
            } catch (const ErroBD &e) {
                if (!e.ocupado() || espera.elapsed() > 10000)
                    throw;
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        fonte->copiaInstantanea(caminhoTemporario, ChaveBanco::doPrograma());
        fonte->Close();
    } catch (const ErroBD &e) {
        return falhar(erro, QStringLiteral("não foi possível copiar o banco de dados: ") + e.descricao());
    }
    // Checked as a restore would check it before it is called a backup.
    QString motivo;
    if (!verificarBancoDados(caminhoTemporario, &motivo))
        return falhar(erro, QStringLiteral("a cópia do banco de dados não passou na verificação: ") + motivo);
    QFile::setPermissions(caminhoTemporario, infoDestino.exists() ? QFile::permissions(destino) : QFile::permissions(origem));

    if (!trocar(caminhoTemporario, destino, erro))
        return false;
    temporario.setAutoRemove(false);
    return true;
}

int removerSobrasDeCopias(Contexto &ctx)
{
    // File times come from the file system, so they are compared with the system's clock.
    const QDateTime limite = QDateTime::currentDateTimeUtc().addSecs(-10 * 60);
    int removidas = 0;
    QStringList pastasVistas;
    for (const QString &banco : {caminhoBancoDados(ctx), Pastas::arquivo(QStringLiteral("dados.fnvdb"))}) {
        const QFileInfo info(banco);
        const QString pasta = info.absolutePath();
        const QString chave = pasta + QLatin1Char('/') + info.fileName();
        if (banco.isEmpty() || pastasVistas.contains(chave) || !QFileInfo(pasta).isDir())
            continue;
        pastasVistas << chave;
        const QRegularExpression nossa(QStringLiteral("^") + QRegularExpression::escape(info.fileName())
                                       + QStringLiteral("\\.[A-Za-z0-9]{6}\\.tmp(-journal)?$"));
        const QFileInfoList achados = QDir(pasta).entryInfoList({info.fileName() + QStringLiteral(".*.tmp*")},
                                                                QDir::Files | QDir::Hidden | QDir::System);
        for (const QFileInfo &f : achados) {
            if (f.isSymLink() || !nossa.match(f.fileName()).hasMatch())
                continue;
            if (f.lastModified().toUTC() > limite)
                continue;
            if (QFile::remove(f.absoluteFilePath()))
                ++removidas;
        }
    }
    return removidas;
}

void RealizarBackup(Contexto &ctx)
{
    const QString destino = nomeDoBackup(
        ctx.interacao.salvarArquivo(QStringLiteral("Realizar backup do banco de dados"), filtroBackup));
    if (destino.isEmpty())
        return;
    // A backup never replaces the data file itself, its journal or the program's settings.
    if (!destinoPermitido(ctx, destino))
        return;
    const QString origem = caminhoBancoDados(ctx);
    liberarBanco(ctx);
    QString erro;
    if (copiarBancoPeloMotor(origem, destino, &erro))
        ctx.interacao.mensagem(QStringLiteral("Backup realizado com sucesso!"), QStringLiteral("Backup"), Botoes::Ok,
                               Icone::Informacao);
    else
        ctx.interacao.erro(erro);
    ConectarBD(ctx);
}

void RestaurarBackup(Contexto &ctx)
{
    const QString origem = ctx.interacao.abrirArquivo(QStringLiteral("Restaurar backup do banco de dados"), filtroBackup);
    if (origem.isEmpty())
        return;

    // Checked before anything is closed: a file that is not a database of the program, was
    // made with another key or is damaged never replaces the data.
    QString motivo;
    if (!verificarBancoDados(origem, &motivo)) {
        ctx.interacao.mensagem(QStringLiteral("O arquivo escolhido não pode ser restaurado.\n\n") + motivo +
                                   QStringLiteral("\n\nO banco de dados atual não foi alterado."),
                               QStringLiteral("Backup"), Botoes::Ok, Icone::Critico);
        return;
    }

    const QString destino = caminhoBancoDados(ctx);
    liberarBanco(ctx);
    QString erro;
    if (copiarBancoComSeguranca(origem, destino, &erro, true, true))
        ctx.interacao.mensagem(QStringLiteral("Backup restaurado com sucesso!"), QStringLiteral("Backup"), Botoes::Ok,
                               Icone::Informacao);
    else
        ctx.interacao.erro(erro);
    ConectarBD(ctx);
    ctx.servicos.naPrincipal([](JanelaPrincipal &p) {
        p.CarregarContasPagar();
        p.CarregarContasReceber();
        p.CarregarCaixasBancos();
    });
}

} // namespace finvora
