#include "foundation/conectarbd.h"

#include <optional>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "database/esquema.h"
#include "foundation/atualizacaobanco.h"
#include "foundation/bancodanificado.h"
#include "foundation/contexto.h"
#include "foundation/indicesfiltros.h"
#include "foundation/opcoes.h"
#include "foundation/frmcarregando.h"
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

// A file that opens but holds none of the program's tables (an empty file, another program's
// database) is not a data file of this program: reported as other bad files are, never written.
void exigirTabelasDoPrograma(Conexao &c, const QString &caminho)
{
    QStringList nomes;
    for (const QString &t : tabelasDoPrograma())
        nomes << QLatin1Char('\'') + t + QLatin1Char('\'');
    const qint64 achadas = c.escalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN (")
                                     + nomes.join(QLatin1Char(',')) + QLatin1Char(')'))
                               .toLongLong();
    if (achadas == 0)
        throw ErroBD(QStringLiteral("O arquivo \"%1\" não é um banco de dados válido do Finvora.").arg(caminho));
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

bool ConectarBD(Contexto &ctx, const QString &arquivo, const ChaveBanco &senha, const QString &tipo)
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
            return false;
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
        exigirTabelasDoPrograma(*estado.conexao, caminho);
        aplicarDanoConhecido(ctx, *estado.conexao, caminho);
        if (local) {
            // Done once for a file of an older version; a large book takes a while.
            std::optional<Progresso> progresso;
            atualizarPaginas(*estado.conexao, senha, [&](int etapa) {
                if (!progresso) {
                    progresso.emplace(ctx, QStringLiteral("Atualizando o banco de dados"),
                                      QStringLiteral("Aguarde: o arquivo de dados está sendo convertido para esta "
                                                     "versão do Finvora. Isto é feito uma única vez."));
                    progresso->definirMaximo(EtapasPaginas);
                }
                progresso->definir(etapa);
            });
        }
        garantirIndicesFiltros(*estado.conexao);
    } catch (const ErroBD &e) {
        estado.conexao = Conexao::criar();
        if (e.ocupado()) {
            // Another program holds the file: it is still the user's book, so the setting stays
            // and nothing of this piece of work is done; the user repeats it when it is free.
            ctx.interacao.erro(e.descricao());
            return false;
        }
        // Set back to local before the message: work that runs while the box is up opens the
        // local file instead of failing on the same path and stacking the same box.
        opcoes::EmRede.gravar(ctx.config, QStringLiteral("0"));
        opcoes::RedeLocal.gravar(ctx.config, QString::fromUtf16(SemRede));
        opcoes::BackupID.gravar(ctx.config, QStringLiteral("0"));
        const std::shared_ptr<Conexao> falha = estado.conexao;
        ctx.interacao.mensagem(QStringLiteral("Ocorreu o seguinte erro ao tentar abrir o banco de dados: ")
                                   + e.descricao()
                                   + QStringLiteral(" o banco de dados foi definido como local, reinicie o software."),
                               QStringLiteral("Erro"), Botoes::Ok, Icone::Critico);
        // The caller's work finds the connection unopened, as the failure left it.
        estado.conexao = falha;
        return false;
    }
    // Files written by older versions get the columns this one reads. A failed upgrade (a busy
    // or read-only share, a full disk) leaves the file as it was and the work undone: after its
    // message nothing more of that work may reach the file.
    try {
        atualizarBancoDados(*estado.conexao);
    } catch (const ErroBD &e) {
        estado.conexao = Conexao::criar();
        ctx.interacao.erro(e.descricao());
        return false;
    }
    return true;
}

bool ConectarBD(Contexto &ctx)
{
    return ConectarBD(ctx, QString::fromUtf16(ArquivoBanco), ChaveBanco::doPrograma(), QStringLiteral("access"));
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

BancoNaoAberto::BancoNaoAberto() : ErroBD(QStringLiteral("A operação não é permitida quando o objeto está fechado."))
{
}

std::shared_ptr<Conexao> conexaoDoTrabalho(Contexto &ctx)
{
    const bool aberta = ConectarBD(ctx);
    std::shared_ptr<Conexao> c = ctx.estado->conexao;
    if (!aberta || !c || !c->aberta())
        throw BancoNaoAberto();
    return c;
}

} // namespace finvora
