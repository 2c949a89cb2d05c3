#include "foundation/conectarbd.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "database/esquema.h"
#include "foundation/atualizacaobanco.h"
#include "foundation/contexto.h"
#include "foundation/indicesfiltros.h"
#include "foundation/opcoes.h"
#include "foundation/paginas.h"
#include "platform/bd.h"
#include "platform/pastas.h"

namespace finvora {

namespace {

constexpr char16_t SemRede[] = u"SemRede";

bool localAtivo(Contexto &ctx)
{
    return opcoes::RedeLocal.ler(ctx.config) == QString::fromUtf16(SemRede);
}

QString caminhoLocal(const QString &arquivo)
{
    QString nome = arquivo;
    nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (nome.startsWith(QLatin1Char('/')))
        nome.remove(0, 1);
    return Pastas::arquivo(nome);
}

} // namespace

QString caminhoBancoDados(Contexto &ctx, const QString &arquivo)
{
    const QString rede = opcoes::RedeLocal.ler(ctx.config);
    return rede == QString::fromUtf16(SemRede) ? caminhoLocal(arquivo) : rede;
}

void ConectarBD(Contexto &ctx, const QString &arquivo, const ChaveBanco &senha, const QString &tipo)
{
    EstadoPrograma &estado = *ctx.estado;
    // The previous connection is released, not closed: recordsets opened on it keep it. While
    // it is still open on the same file with the same key, the new one shares its engine
    // handle, so the pages the lists and reports already read and decrypted are read once.
    const std::shared_ptr<Conexao> anterior = std::move(estado.conexao);
    estado.conexao = Conexao::criar();
    try {
        const bool local = localAtivo(ctx);
        const QString caminho = caminhoBancoDados(ctx, arquivo);
        if (tipo != QStringLiteral("access") && !tipo.isEmpty())
            return;
        // In local mode the program lays down its data file when there is none, as an
        // installer would have shipped it; an existing file is never touched.
        if (local && !QFileInfo::exists(caminho)) {
            QString erro;
            if (!criarBancoDados(caminho, &erro) && !QFileInfo::exists(caminho))
                throw ErroBD(erro);
        }
        if (anterior && anterior->abertaEm(caminho, senha))
            estado.conexao->compartilhar(*anterior);
        else
            estado.conexao->Open(caminho, senha);
        if (local)
            atualizarPaginas(*estado.conexao, senha);
        garantirIndicesFiltros(*estado.conexao);
    } catch (const ErroBD &e) {
        estado.conexao = Conexao::criar();
        ctx.interacao.mensagem(QStringLiteral("Ocorreu o seguinte erro ao tentar abrir o banco de dados: ")
                                   + e.descricao()
                                   + QStringLiteral(" o banco de dados foi definido como local, reinicie o software."),
                               QStringLiteral("Erro"), Botoes::Ok, Icone::Critico);
        opcoes::EmRede.gravar(ctx.config, QStringLiteral("0"));
        opcoes::RedeLocal.gravar(ctx.config, QString::fromUtf16(SemRede));
        opcoes::BackupID.gravar(ctx.config, QStringLiteral("0"));
        return;
    }
    // Files written by older versions get the columns this one reads. The file opened, so a
    // failed upgrade (a read-only share, a full disk) leaves it as it was and keeps it open.
    try {
        if (estado.conexao->aberta())
            atualizarBancoDados(*estado.conexao);
    } catch (const ErroBD &e) {
        ctx.interacao.erro(e.descricao());
    }
}

void ConectarBD(Contexto &ctx)
{
    ConectarBD(ctx, QString::fromUtf16(ArquivoBanco), ChaveBanco::doPrograma(), QStringLiteral("access"));
}

int fecharConexoes(Contexto &ctx)
{
    int fechadas = 0;
    if (ctx.estado->conexao && ctx.estado->conexao->aberta()) {
        ctx.estado->conexao->Close();
        ++fechadas;
    }
    return fechadas + Conexao::fecharTodas();
}

QStringList tabelasDoPrograma()
{
    return {QStringLiteral("pagar"),       QStringLiteral("receber"),       QStringLiteral("banco"),
            QStringLiteral("bancario"),    QStringLiteral("pcontapagar"),   QStringLiteral("pcontareceber"),
            QStringLiteral("cliente"),     QStringLiteral("fornecedor"),    QStringLiteral("compromisso"),
            QStringLiteral("login"),       QStringLiteral("login_inicia"),  QStringLiteral("CamposEtiqueta")};
}

bool verificarBancoDados(const QString &caminho, QString *erro)
{
    try {
        auto c = Conexao::abrirArquivo(caminho, ChaveBanco::doPrograma());
        Recordset rs;
        rs.Open(QStringLiteral("PRAGMA integrity_check"), c);
        const QString resultado = rs.eof() ? QString() : rs.campo(rs.campos().value(0)).toString();
        if (resultado != QStringLiteral("ok"))
            throw ErroBD(QStringLiteral("O arquivo do banco de dados está danificado."));
        for (const QString &t : tabelasDoPrograma()) {
            const QVariant n = c->escalar(
                QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"), {t});
            if (n.toLongLong() != 1)
                throw ErroBD(QStringLiteral("O arquivo não é um banco de dados do Finvora: falta a tabela %1.").arg(t));
        }
        return true;
    } catch (const ErroBD &e) {
        if (erro)
            *erro = e.descricao();
        return false;
    }
}

bool criarBancoDados(const QString &caminho, QString *erro)
{
    auto falha = [erro](const QString &d) {
        if (erro)
            *erro = d;
        return false;
    };
    if (QFileInfo::exists(caminho))
        return falha(QStringLiteral("O arquivo \"%1\" já existe.").arg(caminho));
    const QString sql = esquemaSql();
    if (sql.trimmed().isEmpty())
        return falha(QStringLiteral("O esquema do banco de dados não foi encontrado no programa."));
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    const QString temporario = caminho + QStringLiteral(".novo");
    QFile::remove(temporario);
    QFile::remove(temporario + QStringLiteral("-journal"));
    try {
        auto c = Conexao::criar();
        c->Open(temporario, ChaveBanco::doPrograma(), true);
        {
            Transacao t(*c);
            c->executarScript(sql);
            t.confirmar();
        }
        c->Close();
    } catch (const ErroBD &e) {
        QFile::remove(temporario);
        QFile::remove(temporario + QStringLiteral("-journal"));
        return falha(e.descricao());
    }
    // rename() never replaces an existing file, so a file that appeared meanwhile is kept.
    if (!QFile::rename(temporario, caminho)) {
        QFile::remove(temporario);
        return falha(QStringLiteral("Não foi possível criar o arquivo \"%1\".").arg(caminho));
    }
    return true;
}

std::shared_ptr<Conexao> conexaoDoTrabalho(Contexto &ctx)
{
    ConectarBD(ctx);
    std::shared_ptr<Conexao> c = ctx.estado->conexao;
    if (!c || !c->aberta())
        throw ErroBD(QStringLiteral("A operação não é permitida quando o objeto está fechado."));
    return c;
}

} // namespace finvora
