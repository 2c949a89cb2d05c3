/*
 * Gives the program its encrypted SQLite access: it opens and keys files, runs SQL with bound
 * values, reads rows one by one or as an editable recordset in memory, copies databases and checks
 * them for damage. A Conexao holds a Motor, the owner of the engine handle, which several
 * connections may share. Leitor, Recordset and Execute go through preparar, ligar and passo, which
 * turn engine failures into ErroBD and refuse writes on a handle marked as damaged. One
 * process-wide mutex guards the list of open connections, the damaged handles and the remembered
 * page sizes.
 */
#include "platform/bd.h"

// Must come before the include: the header declares sqlite3_key only when this is defined.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>
#include <sodium.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <chrono>
#include <set>
#include <thread>
#include <utility>

#include "platform/ini.h"
#include "platform/pastas.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace finvora {

namespace {

QString textoUtf8(const unsigned char *p, int n)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(p), n);
}

// ---------------------------------------------------------------------------------------------
// Errors in Portuguese

QString descricaoCodigo(int codigo)
{
    // The low byte of an extended code is its primary code: 2067, a unique violation, gives 19,
    // SQLITE_CONSTRAINT.
    switch (codigo & 0xff) {
    case SQLITE_CANTOPEN: return QStringLiteral("Não foi possível abrir o arquivo do banco de dados.");
    case SQLITE_NOTADB:
        return QStringLiteral("O arquivo não é um banco de dados válido ou a senha do banco de dados não confere.");
    case SQLITE_CORRUPT: return QStringLiteral("O arquivo do banco de dados está danificado.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return QStringLiteral("O banco de dados está bloqueado por outro usuário ou programa.");
    case SQLITE_READONLY: return QStringLiteral("O banco de dados está aberto somente para leitura.");
    case SQLITE_FULL: return QStringLiteral("Não há espaço em disco para gravar no banco de dados.");
    case SQLITE_IOERR: return QStringLiteral("Erro de leitura ou gravação no arquivo do banco de dados.");
    case SQLITE_PERM: return QStringLiteral("Sem permissão para acessar o arquivo do banco de dados.");
    case SQLITE_CONSTRAINT: return QStringLiteral("A operação viola uma restrição do banco de dados.");
    case SQLITE_MISMATCH: return QStringLiteral("Tipo de dado incompatível com o campo.");
    case SQLITE_TOOBIG: return QStringLiteral("O valor é grande demais para o campo.");
    case SQLITE_ERROR: return QStringLiteral("Erro no comando do banco de dados.");
    default: return QStringLiteral("Erro no banco de dados.");
    }
}

QString descricaoDetalhada(int codigo, const char *mensagem)
{
    // The engine's own text is English: only the names it carries (a table, a column) are kept,
    // inside a Portuguese sentence; the rest of it is never shown.
    const QString texto = mensagem ? QString::fromUtf8(mensagem) : QString();
    // "no such table: conta" gives "conta". Another prefix, or nothing after it, gives empty text,
    // and the caller falls through to the general sentence.
    const auto nomeApos = [&texto](QLatin1StringView prefixo) -> QString {
        return texto.startsWith(prefixo) ? texto.mid(prefixo.size()).trimmed() : QString();
    };
    const int base = codigo & 0xff;
    if (base == SQLITE_CONSTRAINT) {
        const int ext = codigo;
        // What follows the first colon names the columns: "UNIQUE constraint failed: cliente.nome"
        // gives "cliente.nome".
        const QString campos = texto.section(QLatin1Char(':'), 1).trimmed();
        if (ext == SQLITE_CONSTRAINT_UNIQUE || ext == SQLITE_CONSTRAINT_PRIMARYKEY)
            return campos.isEmpty()
                ? QStringLiteral("O valor já existe no banco de dados e não pode ser repetido.")
                : QStringLiteral("O valor já existe no banco de dados e não pode ser repetido (%1).").arg(campos);
        // A trigger's RAISE carries the text its author wrote for the user, not the engine's.
        if (ext == SQLITE_CONSTRAINT_TRIGGER && !texto.isEmpty())
            return descricaoCodigo(codigo) + QStringLiteral(" (") + texto + QLatin1Char(')');
        if (ext == SQLITE_CONSTRAINT_NOTNULL)
            return campos.isEmpty() ? QStringLiteral("Um campo obrigatório ficou sem valor.")
                                    : QStringLiteral("Um campo obrigatório ficou sem valor (%1).").arg(campos);
    }
    if (base == SQLITE_ERROR) {
        if (const QString t = nomeApos(QLatin1StringView("no such table:")); !t.isEmpty())
            return QStringLiteral("A tabela %1 não existe no banco de dados.").arg(t);
        if (const QString c = nomeApos(QLatin1StringView("no such column:")); !c.isEmpty())
            return QStringLiteral("O campo %1 não existe no banco de dados.").arg(c);
    }
    return descricaoCodigo(codigo);
}

[[noreturn]] void falhar(sqlite3 *db, int rc)
{
    // The handle's extended code says more than rc; rc is used when there is no handle or it
    // reports no error. Call this right after the failing call, because a later call on the same
    // handle replaces its code and message.
    const int ext = db ? sqlite3_extended_errcode(db) : rc;
    throw ErroBD(descricaoDetalhada(ext ? ext : rc, db ? sqlite3_errmsg(db) : nullptr), ext ? ext : rc);
}

// ---------------------------------------------------------------------------------------------
// Statements

void recusarEscritaSeDanificado(sqlite3 *db, sqlite3_stmt *st);

// Owns one compiled statement and frees it on every way out of a scope, exceptions included.
// Finalizing a null statement does nothing, which lets Leitor take the statement away.
struct Comando
{
    sqlite3_stmt *st = nullptr;
    ~Comando() { sqlite3_finalize(st); }
};

// Compiles the first statement of the text; whatever follows it is ignored, so several statements
// need executarScript. Statements that would write are refused here, before they run, when the
// handle is marked as damaged.
void preparar(sqlite3 *db, const QString &sql, Comando &c)
{
    const QByteArray u = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db, u.constData(), int(u.size()), &c.st, nullptr);
    if (rc != SQLITE_OK)
        falhar(db, rc);
    // The engine reports success with no statement for blank text or a lone comment.
    if (!c.st)
        throw ErroBD(QStringLiteral("O comando do banco de dados está vazio."));
    recusarEscritaSeDanificado(db, c.st);
}

void ligar(sqlite3 *db, sqlite3_stmt *st, const Valores &valores)
{
    const int n = sqlite3_bind_parameter_count(st);
    // The counts must agree exactly. An unbound parameter would silently count as NULL, and a
    // surplus value would point to a mistake in the SQL.
    if (n != valores.size())
        throw ErroBD(QStringLiteral("O comando espera %1 valor(es) e recebeu %2.").arg(n).arg(valores.size()));
    for (int i = 0; i < n; ++i) {
        const QVariant &v = valores.at(i);
        int rc = SQLITE_OK;
        if (!v.isValid() || v.isNull()) {
            // The engine numbers parameters from 1, the list from 0.
            rc = sqlite3_bind_null(st, i + 1);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::LongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::ULongLong:
            case QMetaType::ULong:
                rc = sqlite3_bind_int64(st, i + 1, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(st, i + 1, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                // SQLITE_TRANSIENT makes the engine take its own copy: the local array is gone
                // before the statement is stepped.
                rc = sqlite3_bind_blob(st, i + 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
                break;
            }
            // Other types, dates included, are stored as the text QVariant makes of them. An empty
            // string is bound as empty text, not as NULL.
            default: {
                const QByteArray t = v.toString().toUtf8();
                rc = sqlite3_bind_text(st, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
                break;
            }
            }
        }
        if (rc != SQLITE_OK)
            falhar(db, rc);
    }
}

// Copies one field of the current row into a variant that keeps the stored type. The copy matters
// because the engine's pointers are good only until the next step. The pointer is fetched before
// the length, so that the length belongs to the form just fetched.
QVariant valorColuna(sqlite3_stmt *st, int i)
{
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(st, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(st, i));
    case SQLITE_BLOB: {
        const void *p = sqlite3_column_blob(st, i);
        return QVariant(QByteArray(static_cast<const char *>(p), sqlite3_column_bytes(st, i)));
    }
    case SQLITE_NULL: return QVariant();
    default: {
        const unsigned char *p = sqlite3_column_text(st, i);
        return QVariant(textoUtf8(p, sqlite3_column_bytes(st, i)));
    }
    }
}

// A step that fails turns into ErroBD; true while rows come.
bool passo(sqlite3 *db, sqlite3_stmt *st)
{
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    falhar(db, rc);
}

QString aspas(const QString &identificador)
{
    // Names cannot be bound as parameters, so they are quoted, with inner quotes doubled: a"b
    // becomes "a""b".
    QString s = identificador;
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// Tells a bare table name from a query in Recordset::Open: "cliente" passes, while "select * from
// cliente" fails on its spaces and asterisk. Accented letters count as letters.
bool identificadorSimples(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_')))
            return false;
    return true;
}

// Every open connection of the process, for fecharTodas(). Never destroyed: a connection held
// by a static object may close after the other statics of this file are gone.
QMutex &mutexRegistro()
{
    static auto *m = new QMutex;
    return *m;
}
std::set<Conexao *> &registro()
{
    static auto *r = new std::set<Conexao *>;
    return *r;
}

// Alias of the extra first column of a writable recordset. It is read by position and kept out of
// the field names.
constexpr char ColunaRowid[] = "__finvora_rowid";

// Milliseconds a connection waits for a lock. Read at each opening through Open, so a change does
// not reach handles already open.
std::atomic<int> g_esperaPadrao{5000};

// The engine handles open on files known to be damaged; guarded by mutexRegistro().
std::set<sqlite3 *> &handlesDanificados()
{
    static auto *h = new std::set<sqlite3 *>;
    return *h;
}

bool handleDanificado(sqlite3 *db)
{
    QMutexLocker l(&mutexRegistro());
    return handlesDanificados().count(db) != 0;
}

// Nothing is written into a file known to be damaged: a write would spread the damage and
// bury what is still there under new rows the user would never see again.
void recusarEscritaSeDanificado(sqlite3 *db, sqlite3_stmt *st)
{
    // Reading a damaged file stays possible. BEGIN IMMEDIATE counts as a write for the engine, so
    // BeginTrans is refused too, while ROLLBACK counts as reading and goes through. The mutex is
    // taken only for statements that write.
    if (st && !sqlite3_stmt_readonly(st) && handleDanificado(db))
        throw ErroBD(textoBancoDanificado(), SQLITE_CORRUPT);
}

} // namespace

// =============================================================================================

ErroBD::ErroBD(const QString &descricao, int codigo)
    : std::runtime_error(descricao.toStdString()), m_descricao(descricao), m_codigo(codigo)
{
}

bool ErroBD::violacaoDeUnicidade() const
{
    // Compares the whole extended code: a missing required value shares the primary code
    // SQLITE_CONSTRAINT but is not a duplicate.
    return m_codigo == SQLITE_CONSTRAINT_UNIQUE || m_codigo == SQLITE_CONSTRAINT_PRIMARYKEY;
}

bool ErroBD::ocupado() const
{
    // The program's own code is ruled out first, since its low byte has no meaning as an engine
    // code.
    return m_codigo != CodigoRegistroAlterado && ((m_codigo & 0xff) == SQLITE_BUSY || (m_codigo & 0xff) == SQLITE_LOCKED);
}

bool ErroBD::danificado() const
{
    return m_codigo != CodigoRegistroAlterado && (m_codigo & 0xff) == SQLITE_CORRUPT;
}

bool ErroBD::registroAlterado() const
{
    return m_codigo == CodigoRegistroAlterado;
}

QString textoRegistroAlterado()
{
    return QStringLiteral("O registro foi alterado ou removido por outro usuário enquanto estava aberto; nada foi "
                          "gravado. Os dados serão recarregados.");
}

QString textoBancoDanificado()
{
    return QStringLiteral("O arquivo do banco de dados está danificado. Nada mais será gravado nele: restaure o "
                          "backup mais recente (Restaurar Backup).");
}

// =============================================================================================

ChaveBanco ChaveBanco::derivar(const QByteArray &senha)
{
    ChaveBanco k;
    // An empty password, or a library that cannot start, gives back a key without digits; users of
    // a key ask valida() before opening a file. sodium_init returns 1 when it had already run, so
    // only negative results are failures.
    if (senha.isEmpty() || sodium_init() < 0)
        return k;
    // One salt for every install, so any Finvora opens any data file.
    static const unsigned char sal[crypto_pwhash_SALTBYTES] = {'F', 'i', 'n', 'v', 'o', 'r', 'a', '.',
                                                               'd', 'a', 'd', 'o', 's', '.', 'v', '1'};
    unsigned char chave[32];
    // The salt, both limits and the algorithm all shape the key. Changing one of them gives
    // another key for the same password, and existing files no longer open. The call can fail for
    // lack of memory, which also returns the empty key.
    if (crypto_pwhash(chave, sizeof chave, senha.constData(), quint64(senha.size()), sal,
                      crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                      crypto_pwhash_ALG_ARGON2ID13) != 0)
        return k;
    // 32 bytes become 64 hexadecimal digits, the length the engine takes as a ready key when
    // written as x'...'. The binary copy is wiped once it is no longer needed.
    k.m_hex = QByteArray(reinterpret_cast<const char *>(chave), sizeof chave).toHex();
    sodium_memzero(chave, sizeof chave);
    return k;
}

const ChaveBanco &ChaveBanco::doPrograma()
{
    // The derivation is slow by design, so it runs once, at the first call, and the result is
    // kept. A password changed in the configuration file counts from the next start.
    static const ChaveBanco chave = [] {
        const QString arquivo = Pastas::recurso(QStringLiteral("finvora.conf"));
        QByteArray senha = Ini::ler(arquivo, QStringLiteral("BancoDeDados"), QStringLiteral("Senha"), {}).toUtf8();
        ChaveBanco k = derivar(senha);
        sodium_memzero(senha.data(), size_t(senha.size()));
        return k;
    }();
    return chave;
}

// =============================================================================================

// One engine handle and what it was opened on. Connections opened through compartilhar() hold
// the same one; it closes when the last of them lets it go.
struct Conexao::Motor
{
    sqlite3 *db = nullptr;
    QString caminho;
    QByteArray impressaoChave;  // a hash of the key, to tell keys apart without keeping another copy
    QByteArray arquivo;         // which file the path named when it opened
    int pagina = 0;             // the file's page size

    ~Motor()
    {
        if (db) {
            {
                // The mark must go before the handle closes: a later handle may be given the same
                // address and would inherit the refusal to write.
                QMutexLocker l(&mutexRegistro());
                handlesDanificados().erase(db);
            }
            // This form of closing tolerates statements still open: the engine frees the handle
            // when the last of them is finalized.
            sqlite3_close_v2(db);
        }
    }

    static QByteArray impressao(const QByteArray &hex)
    {
        unsigned char h[crypto_generichash_BYTES];
        crypto_generichash(h, sizeof h, reinterpret_cast<const unsigned char *>(hex.constData()),
                           size_t(hex.size()), nullptr, 0);
        return QByteArray(reinterpret_cast<const char *>(h), sizeof h);
    }

    // The file behind a path: device and inode where the system has them (a file removed or put
    // in place by a restore is another file), else only whether it is there.
    static QByteArray identidade(const QString &caminho)
    {
#ifdef Q_OS_UNIX
        struct stat st {};
        // No file gives an empty identity, which abertaEm never takes as a match. Otherwise device
        // 5 and inode 42 give "5:42".
        if (::stat(QFile::encodeName(caminho).constData(), &st) != 0)
            return {};
        return QByteArray::number(qulonglong(st.st_dev)) + ':' + QByteArray::number(qulonglong(st.st_ino));
#else
        // An open file cannot be removed or replaced there.
        return QFileInfo::exists(caminho) ? QByteArrayLiteral("1") : QByteArray();
#endif
    }
};

Conexao::Conexao(Privado) {}

Conexao::~Conexao()
{
    // Also takes the object out of the registry, where fecharTodas would otherwise find a dead
    // pointer.
    Close();
}

std::shared_ptr<Conexao> Conexao::criar()
{
    // The Privado tag keeps construction in here while make_shared can still call the constructor.
    // Shared ownership is required: copiarPara hands this object to a Leitor through
    // shared_from_this.
    return std::make_shared<Conexao>(Privado{});
}

std::shared_ptr<Conexao> Conexao::abrirArquivo(const QString &caminho, const ChaveBanco &chave)
{
    auto c = criar();
    c->Open(caminho, chave);
    return c;
}

std::shared_ptr<Conexao> Conexao::abrirSemEspera(const QString &caminho, const ChaveBanco &chave)
{
    auto c = criar();
    // With a wait of 0, a file locked by another program fails at once with a busy code. The file
    // must exist, as nothing is created.
    c->abrir(caminho, chave, false, 0, PaginaNova);
    return c;
}

void Conexao::Open(const QString &caminho, const ChaveBanco &chave, bool criarArquivo, int tamanhoPagina)
{
    abrir(caminho, chave, criarArquivo, esperaPadrao(), tamanhoPagina);
}

int Conexao::esperaPadrao()
{
    return g_esperaPadrao.load();
}

void Conexao::definirEsperaPadrao(int milissegundos)
{
    g_esperaPadrao.store(milissegundos);
}

void Conexao::recusarEscritas()
{
    // The mark is on the engine handle, not on this object, so connections sharing the handle are
    // refused as well. It lasts until the handle closes.
    exigirAberta();
    QMutexLocker l(&mutexRegistro());
    handlesDanificados().insert(m_db);
}

QByteArray Conexao::identidadeArquivo(const QString &caminho)
{
    return Motor::identidade(caminho);
}

namespace {

// The page size each file was last found in, so that the next connection on it (a part of a
// read, a window's own) is keyed right at the first try.
QHash<QString, int> &paginasConhecidas()
{
    static auto *p = new QHash<QString, int>;
    return *p;
}

int paginaConhecida(const QString &caminho)
{
    QMutexLocker l(&mutexRegistro());
    // A path not opened before in this run is taken to have the new page size.
    return paginasConhecidas().value(caminho, PaginaNova);
}

void lembrarPagina(const QString &caminho, int pagina)
{
    QMutexLocker l(&mutexRegistro());
    paginasConhecidas().insert(caminho, pagina);
}

// The page size written in the header of the file's rollback journal, when there is one the
// engine would play back (its header begins with the journal's mark); else 0.
int paginaDoDiario(const QString &caminho)
{
    QFile f(caminho + QStringLiteral("-journal"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray cabecalho = f.read(28);
    static const char marca[] = "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";
    if (cabecalho.size() < 28 || !cabecalho.startsWith(QByteArrayView(marca, 8)))
        return 0;
    // The page size is a big-endian number at byte 24 of the header: 00 00 10 00 reads as 4096.
    // The bytes are widened before shifting, so a high first byte does not overflow an int.
    const auto *b = reinterpret_cast<const unsigned char *>(cabecalho.constData()) + 24;
    const int pagina = int((quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]));
    // Another size is reported as none, because abrir knows how to open only these two.
    return pagina == PaginaNova || pagina == PaginaAntiga ? pagina : 0;
}

void executarPragma(sqlite3 *db, const QString &sql)
{
    Comando c;
    preparar(db, sql, c);
    while (passo(db, c.st)) {}
}

// Opens and keys one engine handle with pages of `pagina` bytes and reads the file once; throws
// ErroBD with the engine's code (SQLITE_NOTADB for a wrong key or another page size).
sqlite3 *abrirMotor(const QByteArray &nome, const QByteArray &chaveHex, int flags, int espera, int pagina)
{
    sqlite3 *db = nullptr;
    int rc = sqlite3_open_v2(nome.constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString d = QStringLiteral("Não foi possível abrir o arquivo do banco de dados \"%1\".")
                              .arg(QString::fromUtf8(nome));
        // The engine may hand back a handle even when opening fails, and it still has to be
        // closed.
        sqlite3_close(db);
        throw ErroBD(d, rc);
    }
    sqlite3_extended_result_codes(db, 1);
    try {
        // The x'...' form hands over the key's digits as they are, so the engine does not derive
        // another key from them. The key must be the first thing given to the handle.
        const QByteArray k = QByteArrayLiteral("x'") + chaveHex + QByteArrayLiteral("'");
        rc = sqlite3_key(db, k.constData(), int(k.size()));
        if (rc != SQLITE_OK)
            throw ErroBD(QStringLiteral("Não foi possível aplicar a senha do banco de dados."), rc);
        // The engine cannot tell the page size of an encrypted file from its first bytes: it
        // must be set before the first read, which fails when it is not the file's.
        executarPragma(db, QStringLiteral("PRAGMA cipher_page_size = %1").arg(pagina));
        // Set before the first read, which may already have to wait for another program's lock.
        sqlite3_busy_timeout(db, espera);
        if (registrarRegrasTexto(db) != SQLITE_OK)
            falhar(db, sqlite3_errcode(db));
        // A wrong key opens without complaint; the first read tells.
        Comando c;
        preparar(db, QStringLiteral("SELECT count(*) FROM sqlite_master"), c);
        passo(db, c.st);
    } catch (const ErroBD &) {
        // The statement above was finalized on leaving the try block; with one still open,
        // sqlite3_close would refuse and the handle would stay.
        sqlite3_close(db);
        throw;
    }
    return db;
}

} // namespace

// Checks the arguments, finds the page size of the file by trying, and adopts the handle when it
// is fully set up. Until then a failure closes it here and leaves this connection closed. For a
// file that already has content, tamanhoPagina is checked but not used.
void Conexao::abrir(const QString &caminho, const ChaveBanco &chave, bool criarArquivo, int espera, int tamanhoPagina)
{
    // Whatever this object held is let go first, even if the new opening then fails.
    Close();
    if (!chave.valida())
        throw ErroBD(QStringLiteral("A senha do banco de dados não foi encontrada no arquivo de configuração "
                                    "do programa (finvora.conf)."));
    if (caminho.isEmpty())
        throw ErroBD(QStringLiteral("O caminho do banco de dados está vazio."), SQLITE_CANTOPEN);
    const QFileInfo info(caminho);
    // Tested here so that the message can name the path; a folder is refused too.
    if (!criarArquivo && !info.isFile())
        throw ErroBD(QStringLiteral("O arquivo do banco de dados \"%1\" não foi encontrado.").arg(caminho),
                     SQLITE_CANTOPEN);
    if (tamanhoPagina != PaginaNova && tamanhoPagina != PaginaAntiga)
        throw ErroBD(QStringLiteral("Tamanho de página inválido para o banco de dados."));

    const QByteArray nome = caminho.toUtf8();
    // Every connection is used by the thread that opened it only.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (criarArquivo)
        flags |= SQLITE_OPEN_CREATE;
    // A file still empty takes the page size asked for; any other is read in the size its
    // journal names, else in the size it was last found in, then in the other one. A journal
    // left by a write that never ended is rolled back by the first read, which must then be in
    // the file's own page size: in another the engine crashes.
    const bool novo = criarArquivo && (!info.exists() || info.size() == 0);
    const int doDiario = novo ? 0 : paginaDoDiario(caminho);
    // The order of trust: the size asked for when the file is new, then the journal's, then the
    // remembered one.
    const int primeira = novo ? tamanhoPagina : doDiario ? doDiario : paginaConhecida(caminho);
    const int segunda = primeira == PaginaNova ? PaginaAntiga : PaginaNova;
    sqlite3 *db = nullptr;
    int pagina = primeira;
    try {
        try {
            db = abrirMotor(nome, chave.m_hex, flags, espera, primeira);
        } catch (const ErroBD &e) {
            // The other size is worth a try only when the file did not decrypt; a lock or a disk
            // error would be the same again. The journal is looked for once more because another
            // program may have begun a write since the first look, and a read in the wrong size
            // must not meet it.
            if (novo || (e.codigo() & 0xff) != SQLITE_NOTADB || paginaDoDiario(caminho))
                throw;
            pagina = segunda;
            db = abrirMotor(nome, chave.m_hex, flags, espera, segunda);
        }
        // Backups copy the file and network mode shares it: the journal stays a plain file.
        executarPragma(db, QStringLiteral("PRAGMA journal_mode=DELETE"));
        // The lists and reports read whole tables again and again through the shared handle
        // (see compartilhar): a page cache of up to 64 MiB, taken only as pages are read, keeps
        // a large book's pages decrypted for them; a large ORDER BY that outgrows it sorts
        // through a temporary file.
        executarPragma(db, QStringLiteral("PRAGMA cache_size = -65536"));
    } catch (const ErroBD &e) {
        sqlite3_close(db);
        // The message gains the path, while the engine's code is kept for callers that test it.
        if ((e.codigo() & 0xff) == SQLITE_NOTADB)
            throw ErroBD(QStringLiteral("O arquivo \"%1\" não é um banco de dados válido ou a senha do banco "
                                        "de dados não confere.").arg(caminho), e.codigo());
        throw;
    }
    lembrarPagina(caminho, pagina);
    // From here the Motor owns the handle. The identity is taken now, after the opening, because a
    // new file did not exist before it.
    auto motor = std::make_shared<Motor>();
    motor->db = db;
    motor->caminho = caminho;
    motor->impressaoChave = Motor::impressao(chave.m_hex);
    motor->arquivo = Motor::identidade(caminho);
    motor->pagina = pagina;
    adotar(std::move(motor));
}

int Conexao::tamanhoPagina() const
{
    // 0 while the connection is closed.
    return m_db ? m_motor->pagina : 0;
}

// Builds a new database file object by object instead of page by page, so the copy may have
// another key and another page size. The destination must not exist, and no transaction may be
// open on this connection, since the copy starts its own. The new file is attached to this
// connection under a second name while it is filled.
void Conexao::copiarPara(const QString &destino, const ChaveBanco &chave, int tamanhoPagina)
{
    exigirAberta();
    if (!chave.valida())
        throw ErroBD(QStringLiteral("A senha do banco de dados não foi encontrada no arquivo de configuração "
                                    "do programa (finvora.conf)."));
    if (tamanhoPagina != PaginaNova && tamanhoPagina != PaginaAntiga)
        throw ErroBD(QStringLiteral("Tamanho de página inválido para o banco de dados."));
    if (emTransacao())
        throw ErroBD(QStringLiteral("A cópia do banco de dados não pode ser feita dentro de uma transação."));
    if (QFileInfo::exists(destino))
        throw ErroBD(QStringLiteral("O arquivo \"%1\" já existe.").arg(destino));
    const qint64 versao = escalar(QStringLiteral("PRAGMA user_version")).toLongLong();
    // An attached file opens as this connection's file did, never made: it is made here, empty.
    criar()->Open(destino, chave, true, tamanhoPagina);
    // The path and the key are bound as values, so quotes in the path need no care.
    Execute(QStringLiteral("ATTACH DATABASE ? AS finvora_copia KEY ?"),
            {destino, QString::fromLatin1(QByteArrayLiteral("x'") + chave.m_hex + QByteArrayLiteral("'"))});
    try {
        // Must come before the attached file is first read, as with the main one.
        Execute(QStringLiteral("PRAGMA finvora_copia.cipher_page_size = %1").arg(tamanhoPagina));
        Execute(QStringLiteral("PRAGMA finvora_copia.journal_mode = DELETE"));
        // The indexes are sorted in memory, in large runs, on a few threads.
        Execute(QStringLiteral("PRAGMA finvora_copia.cache_size = -65536"));
        Execute(QStringLiteral("PRAGMA threads = 4"));
        // One transaction of the new file; this one's is only read. The tables are filled
        // before their indexes are made: an index made on its full table sorts its rows once,
        // where one filled a row at a time would be rewritten page after page.
        Execute(QStringLiteral("BEGIN"));
        try {
            struct Objeto
            {
                QString tipo, nome, sql;
            };
            std::vector<Objeto> objetos;
            {
                // Entries without SQL are the indexes the engine makes for UNIQUE and PRIMARY KEY,
                // which come back with their table. Names beginning with sqlite_ belong to the
                // engine; the underscore is escaped because LIKE takes it for a wildcard. The list
                // is read to the end before anything is created.
                Leitor l(shared_from_this(),
                         QStringLiteral("SELECT type, name, sql FROM main.sqlite_master WHERE sql IS NOT NULL "
                                        "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
                while (l.proxima())
                    objetos.push_back({l.texto(0), l.texto(1), l.texto(2)});
            }
            // Finds where the object's name starts, so that the copy's name can go before it:
            // "CREATE INDEX ix ON cliente(nome)" becomes "CREATE INDEX finvora_copia.ix ON
            // cliente(nome)". A statement of another form, such as CREATE VIRTUAL TABLE, does not
            // match and stops the copy with an error.
            static const QRegularExpression criacao(
                QStringLiteral("^\\s*CREATE\\s+(UNIQUE\\s+)?(TABLE|INDEX|VIEW|TRIGGER)\\s+"),
                QRegularExpression::CaseInsensitiveOption);
            const auto criarNaCopia = [this](const Objeto &o) {
                const QRegularExpressionMatch m = criacao.match(o.sql);
                if (!m.hasMatch())
                    throw ErroBD(QStringLiteral("O banco de dados tem um objeto que não pode ser copiado (%1).").arg(o.nome));
                Execute(o.sql.left(m.capturedEnd()) + QStringLiteral("finvora_copia.") + o.sql.mid(m.capturedEnd()));
            };
            for (const Objeto &o : objetos)
                if (o.tipo == QStringLiteral("table")) {
                    criarNaCopia(o);
                    Execute(QStringLiteral("INSERT INTO finvora_copia.%1 SELECT * FROM main.%1").arg(aspas(o.nome)));
                }
            // This table exists only when some table uses AUTOINCREMENT. Filling the tables has
            // already put counters into the copy, based on the highest key present, so they are
            // replaced by the originals: with highest key 90 and counter 100, the next key stays
            // 101 and not 91.
            if (escalar(QStringLiteral("SELECT count(*) FROM main.sqlite_master WHERE name = 'sqlite_sequence'")).toInt()) {
                Execute(QStringLiteral("DELETE FROM finvora_copia.sqlite_sequence"));
                Execute(QStringLiteral("INSERT INTO finvora_copia.sqlite_sequence SELECT * FROM main.sqlite_sequence"));
            }
            // Triggers are among these, and made last they do not fire for the rows copied above.
            for (const Objeto &o : objetos)
                if (o.tipo != QStringLiteral("table"))
                    criarNaCopia(o);
            Execute(QStringLiteral("PRAGMA finvora_copia.user_version = %1").arg(versao));
            Execute(QStringLiteral("COMMIT"));
        } catch (...) {
            // The rollback comes before the detach, because the engine does not detach a file
            // inside an open transaction.
            RollbackTrans();
            throw;
        }
    } catch (...) {
        try {
            Execute(QStringLiteral("DETACH DATABASE finvora_copia"));
        } catch (const ErroBD &) {
            // The copy's own error is the one to report.
        }
        throw;
    }
    Execute(QStringLiteral("DETACH DATABASE finvora_copia"));
}

int Conexao::abertasEm(const QString &caminho)
{
    QMutexLocker l(&mutexRegistro());
    // Counts connection objects, not handles: two that share one handle count as 2. Paths are
    // compared as text, so another spelling of the same file is not counted.
    return int(std::count_if(registro().begin(), registro().end(),
                             [&caminho](const Conexao *c) { return c->m_caminho == caminho; }));
}

// True when this connection can stand in for opening the file again: same path text, same key, and
// still the same file on disk. After a file is replaced under its name, the handle still points to
// the old one, and the identity tells them apart.
bool Conexao::abertaEm(const QString &caminho, const ChaveBanco &chave) const
{
    if (!m_db || !chave.valida() || m_motor->caminho != caminho)
        return false;
    if (m_motor->impressaoChave != Motor::impressao(chave.m_hex))
        return false;
    const QByteArray arquivo = Motor::identidade(caminho);
    return !arquivo.isEmpty() && arquivo == m_motor->arquivo;
}

void Conexao::compartilhar(const Conexao &outra)
{
    outra.exigirAberta();
    std::shared_ptr<Motor> motor = outra.m_motor;  // `outra` may be this very object
    // The local pointer keeps the engine alive here, since Close may release what this object
    // held. Afterwards both connections work on one handle, so a transaction begun through one is
    // also open for the other.
    Close();
    adotar(std::move(motor));
}

void Conexao::adotar(std::shared_ptr<Motor> motor)
{
    m_motor = std::move(motor);
    // A plain copy for quick use; the Motor alone closes it.
    m_db = m_motor->db;
    m_caminho = m_motor->caminho;
    QMutexLocker l(&mutexRegistro());
    registro().insert(this);
}

void Conexao::Close()
{
    // A second call does nothing, so the destructor may follow an explicit close.
    if (!m_db)
        return;
    {
        QMutexLocker l(&mutexRegistro());
        registro().erase(this);
    }
    m_db = nullptr;
    // Done after the lock above is released: the last owner runs ~Motor, which takes the same
    // mutex, and a QMutex locked twice by one thread hangs.
    m_motor.reset();
}

int Conexao::fecharTodas()
{
    std::set<Conexao *> abertas;
    {
        QMutexLocker l(&mutexRegistro());
        // Works on a copy, because Close removes each connection from the registry and locks the
        // same mutex. The objects themselves live on, closed, and their next operation throws.
        abertas = registro();
    }
    for (Conexao *c : abertas)
        c->Close();
    return int(abertas.size());
}

int Conexao::abertas()
{
    QMutexLocker l(&mutexRegistro());
    return int(registro().size());
}

void Conexao::exigirAberta() const
{
    if (!m_db)
        throw ErroBD(QStringLiteral("A operação não é permitida quando o objeto está fechado."));
}

int Conexao::Execute(const QString &sql, const Valores &valores)
{
    exigirAberta();
    Comando c;
    preparar(m_db, sql, c);
    ligar(m_db, c.st, valores);
    // Runs to the end; rows the statement returns are dropped.
    while (passo(m_db, c.st)) {}
    // Counts the rows of the latest INSERT, UPDATE or DELETE. After another kind of statement it
    // still holds an older count, so the result means something only for these three.
    return sqlite3_changes(m_db);
}

int Conexao::executarAlterando(const QString &sql, const Valores &valores)
{
    const int n = Execute(sql, valores);
    // No row touched means that the one aimed at is gone. Saving unchanged values is no false
    // alarm: the engine counts the rows matched, even when their values stay the same.
    if (n == 0)
        throw ErroBD(textoRegistroAlterado(), CodigoRegistroAlterado);
    return n;
}

// Runs several statements in order. They are compiled one at a time because a later one may need a
// table an earlier one creates. There is no transaction around them: if one fails, those before it
// stay done unless the caller opened one.
void Conexao::executarScript(const QString &sql)
{
    exigirAberta();
    const QByteArray u = sql.toUtf8();
    const char *resto = u.constData();
    while (resto && *resto) {
        Comando c;
        const char *proximo = nullptr;
        const int rc = sqlite3_prepare_v2(m_db, resto, -1, &c.st, &proximo);
        if (rc != SQLITE_OK)
            falhar(m_db, rc);
        // Points into the local UTF-8 copy, just past the statement compiled, and reaches its
        // final zero byte at the end.
        resto = proximo;
        if (!c.st)
            continue;  // blank text or a comment
        recusarEscritaSeDanificado(m_db, c.st);
        while (passo(m_db, c.st)) {}
    }
}

QVariant Conexao::escalar(const QString &sql, const Valores &valores)
{
    exigirAberta();
    Comando c;
    preparar(m_db, sql, c);
    ligar(m_db, c.st, valores);
    // No row and a NULL field both give an invalid variant, which toInt() and toLongLong() read as
    // 0. Rows after the first are not read.
    if (!passo(m_db, c.st) || sqlite3_column_count(c.st) == 0)
        return {};
    return valorColuna(c.st, 0);
}

// Copies the file page by page through the engine's backup, keeping its page size; copiarPara is
// the way to change key or page size. On return the copy is closed and complete, or an exception
// was thrown.
void Conexao::copiaInstantanea(const QString &destino, const ChaveBanco &chave)
{
    exigirAberta();
    if (!chave.valida())
        throw ErroBD(QStringLiteral("A senha do banco de dados não foi encontrada no arquivo de configuração "
                                    "do programa (finvora.conf)."));
    // An encrypted file copies only onto one of the same key and the same page size.
    const int pagina = tamanhoPagina();
    sqlite3 *db = nullptr;
    const QByteArray nome = destino.toUtf8();
    int rc = sqlite3_open_v2(nome.constData(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Closes the copy on every exit. It refers to the pointer itself, so setting db to null
    // further down disarms it. An error raised by falhar has its text before the handle closes.
    struct Fechar
    {
        sqlite3 *&db;
        ~Fechar() { sqlite3_close(db); }
    } fechar{db};
    if (rc != SQLITE_OK)
        falhar(db, rc);
    sqlite3_extended_result_codes(db, 1);
    const QByteArray k = QByteArrayLiteral("x'") + chave.m_hex + QByteArrayLiteral("'");
    rc = sqlite3_key(db, k.constData(), int(k.size()));
    if (rc != SQLITE_OK)
        throw ErroBD(QStringLiteral("Não foi possível aplicar a senha do banco de dados."), rc);
    if (pagina > 0) {
        const QByteArray sql = "PRAGMA cipher_page_size = " + QByteArray::number(pagina);
        rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            falhar(db, rc);
    }
    sqlite3_backup *copia = sqlite3_backup_init(db, "main", m_db, "main");
    // The engine leaves the reason for a refused backup on the destination handle.
    if (!copia)
        falhar(db, sqlite3_errcode(db));
    // All pages in one step: the source stays under one read lock for the whole copy, so the
    // copy is the file as one moment left it. While another program writes, the step is tried
    // again at short intervals, to find a moment between two of its writes, for up to 10 s.
    sqlite3_busy_timeout(m_db, 0);
    QElapsedTimer espera;
    espera.start();
    do {
        rc = sqlite3_backup_step(copia, -1);
        // Not sqlite3_sleep: built without usleep, it sleeps whole seconds.
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (rc == SQLITE_OK || ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && espera.elapsed() < 10000));
    sqlite3_busy_timeout(m_db, 5000);
    // Frees the backup whatever the outcome. A lock that outlasted the loop does not show in its
    // result, so rc is tested as well.
    const int fim = sqlite3_backup_finish(copia);
    if (rc != SQLITE_DONE)
        throw ErroBD(descricaoCodigo(rc), rc);
    if (fim != SQLITE_OK)
        falhar(db, fim);
    // Closed by hand so that a failure to close is reported; the null keeps fechar from closing it
    // twice.
    rc = sqlite3_close(db);
    db = nullptr;
    if (rc != SQLITE_OK)
        throw ErroBD(descricaoCodigo(rc), rc);
}

void Conexao::definirEspera(int milissegundos)
{
    exigirAberta();
    // Applies to the engine handle, and so to the connections that share it.
    sqlite3_busy_timeout(m_db, milissegundos);
}

qint64 Conexao::ultimoRowid() const
{
    exigirAberta();
    // Belongs to the handle: read it right after the insert, before a connection that shares the
    // handle inserts again.
    return sqlite3_last_insert_rowid(m_db);
}

void Conexao::BeginTrans()
{
    // Takes the write lock at the start, so waiting for another writer, or giving up, happens here
    // and not halfway through the work. Transactions do not nest: a second BEGIN fails.
    Execute(QStringLiteral("BEGIN IMMEDIATE"));
}

void Conexao::CommitTrans()
{
    Execute(QStringLiteral("COMMIT"));
}

void Conexao::RollbackTrans()
{
    // Without an open transaction there is nothing to do, which also covers the errors after which
    // the engine has already rolled back by itself.
    if (m_db && !sqlite3_get_autocommit(m_db))
        Execute(QStringLiteral("ROLLBACK"));
}

bool Conexao::emTransacao() const
{
    return m_db && !sqlite3_get_autocommit(m_db);
}

// =============================================================================================

Transacao::Transacao(Conexao &c) : m_conexao(c)
{
    // If this throws, the object never comes to exist and no rollback follows.
    m_conexao.BeginTrans();
}

Transacao::~Transacao()
{
    if (!m_ativa)
        return;
    // An exception must not leave a destructor, least of all while another one is already on its
    // way.
    try {
        m_conexao.RollbackTrans();
    } catch (...) {
        // The connection is gone or closed: nothing was committed.
    }
}

void Transacao::confirmar()
{
    m_conexao.CommitTrans();
    // Reached only when the commit succeeded; after a failed one the destructor still rolls back.
    m_ativa = false;
}

// =============================================================================================

Leitor::Leitor(const std::shared_ptr<Conexao> &conexao, const QString &sql, const Valores &valores)
    : m_conexao(conexao)
{
    if (!conexao || !conexao->aberta())
        throw ErroBD(QStringLiteral("A operação não é permitida quando o objeto está fechado."));
    Comando c;
    preparar(conexao->handle(), sql, c);
    ligar(conexao->handle(), c.st, valores);
    // Takes the statement out of its temporary owner. Had binding failed, c would have freed it.
    m_st = std::exchange(c.st, nullptr);
}

Leitor::~Leitor()
{
    sqlite3_finalize(m_st);
}

bool Leitor::proxima()
{
    // The shared pointer keeps the connection object alive but not open: Close or fecharTodas may
    // have run since the last row.
    if (!m_conexao->aberta())
        throw ErroBD(QStringLiteral("A operação não é permitida quando o objeto está fechado."));
    // Stop at the first false: stepping a finished statement starts the query over.
    return passo(m_conexao->handle(), m_st);
}

void Leitor::religar(const Valores &valores)
{
    if (!m_conexao->aberta())
        throw ErroBD(QStringLiteral("A operação não é permitida quando o objeto está fechado."));
    // The engine refuses new values while a statement is under way. Resetting keeps the compiled
    // form, so running one query many times costs one compilation. The next proxima() gives the
    // first row for the new values.
    sqlite3_reset(m_st);
    sqlite3_clear_bindings(m_st);
    ligar(m_conexao->handle(), m_st, valores);
}

int Leitor::numColunas() const
{
    return sqlite3_column_count(m_st);
}

QString Leitor::nomeColuna(int i) const
{
    return QString::fromUtf8(sqlite3_column_name(m_st, i));
}

int Leitor::indiceColuna(const QString &nome) const
{
    // When two columns share a name, the first one is found.
    for (int i = 0, n = numColunas(); i < n; ++i)
        if (compararTexto(nomeColuna(i), nome) == 0)
            return i;
    return -1;
}

bool Leitor::nulo(int i) const
{
    // Ask the type before fetching the same field as text, since fetching may convert it.
    return sqlite3_column_type(m_st, i) == SQLITE_NULL;
}

bool Leitor::ehTexto(int i) const
{
    return sqlite3_column_type(m_st, i) == SQLITE_TEXT;
}

// A null view stands for NULL and an empty one that is not null for empty text. The bytes are the
// engine's own and last until the next proxima() or religar(), or until the reader goes.
QByteArrayView Leitor::utf8(int i) const
{
    // The engine gives no text only for NULL, an empty blob or a failed conversion: the type
    // is asked only then.
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(m_st, i));
    if (!p)
        return sqlite3_column_type(m_st, i) == SQLITE_NULL ? QByteArrayView() : QByteArrayView("", 0);
    return QByteArrayView(p, sqlite3_column_bytes(m_st, i));
}

qint64 Leitor::inteiro(int i) const
{
    return sqlite3_column_int64(m_st, i);
}

QVariant Leitor::valor(int i) const
{
    return valorColuna(m_st, i);
}

QString Leitor::texto(int i) const
{
    const QVariant v = valor(i);
    return v.isNull() ? QString() : v.toString();
}

// =============================================================================================

Recordset::~Recordset() = default;

// Runs the query and reads the whole result into memory, so moving about needs no open statement.
// A bare name opens the whole table. For writing, the row's rowid is put in front of the fields,
// because Update and Delete find the row by it; the query must then draw on one table alone.
void Recordset::Open(const QString &fonte, const std::shared_ptr<Conexao> &conexao, const Valores &valores,
                     Trava trava)
{
    Close();
    if (!conexao || !conexao->aberta())
        throw ErroBD(QStringLiteral("A operação não é permitida quando o objeto está fechado."));
    sqlite3 *db = conexao->handle();
    const QString f = fonte.trimmed();
    QString sql;
    QString tabela;
    const bool gravavel = trava != Trava::SomenteLeitura;
    if (identificadorSimples(f)) {
        tabela = f;
        sql = QStringLiteral("SELECT ") + (gravavel ? QStringLiteral("rowid AS ") + QLatin1String(ColunaRowid)
                                                          + QStringLiteral(", ")
                                                    : QString())
            + QStringLiteral("* FROM ") + aspas(f);
    } else if (gravavel) {
        // The rows must come back with their rowid, so the query's table is found from it.
        if (!f.startsWith(QStringLiteral("select "), Qt::CaseInsensitive)
            || f.startsWith(QStringLiteral("select distinct"), Qt::CaseInsensitive))
            throw ErroBD(QStringLiteral("Só uma consulta simples de uma tabela pode ser aberta para gravação."));
        // Compiled but not run, just to ask which table each column comes from. A computed column
        // has none and a join names two, and both are refused, since a change could not be sent
        // back to one row.
        Comando sonda;
        preparar(db, f, sonda);
        const int n = sqlite3_column_count(sonda.st);
        for (int i = 0; i < n; ++i) {
            const char *t = sqlite3_column_table_name(sonda.st, i);
            const QString nomeT = t ? QString::fromUtf8(t) : QString();
            if (nomeT.isEmpty() || (!tabela.isEmpty() && nomeT != tabela))
                throw ErroBD(QStringLiteral("Só uma consulta simples de uma tabela pode ser aberta para gravação."));
            tabela = nomeT;
        }
        if (tabela.isEmpty())
            throw ErroBD(QStringLiteral("Só uma consulta simples de uma tabela pode ser aberta para gravação."));
        // Drops the 7 characters of "select ": "select nome from cliente" becomes SELECT
        // "cliente".rowid AS __finvora_rowid, nome from cliente.
        sql = QStringLiteral("SELECT ") + aspas(tabela) + QStringLiteral(".rowid AS ") + QLatin1String(ColunaRowid)
            + QStringLiteral(", ") + f.mid(7);
    } else {
        sql = f;
    }

    Comando c;
    preparar(db, sql, c);
    ligar(db, c.st, valores);
    const int n = sqlite3_column_count(c.st);
    // In a writable recordset column 0 is the rowid, which is kept in its own list and not as a
    // field.
    const int primeira = gravavel ? 1 : 0;
    QStringList colunas;
    for (int i = primeira; i < n; ++i)
        colunas << QString::fromUtf8(sqlite3_column_name(c.st, i));
    // Every field goes into one of two growing blocks: its bytes and its description.
    std::vector<Celula> celulas;
    std::vector<char> bytes;
    std::vector<qint64> rowids;
    int numLinhas = 0;
    while (passo(db, c.st)) {
        for (int i = primeira; i < n; ++i) {
            Celula cel;
            const int tipo = sqlite3_column_type(c.st, i);
            switch (tipo) {
            case SQLITE_NULL: break;
            case SQLITE_INTEGER:
                cel.tipo = Celula::Inteiro;
                cel.inteiro = sqlite3_column_int64(c.st, i);
                break;
            case SQLITE_FLOAT:
                cel.tipo = Celula::Real;
                cel.real = sqlite3_column_double(c.st, i);
                break;
            default: {
                const bool blob = tipo == SQLITE_BLOB;
                const char *p = blob ? static_cast<const char *>(sqlite3_column_blob(c.st, i))
                                     : reinterpret_cast<const char *>(sqlite3_column_text(c.st, i));
                const int tamanho = sqlite3_column_bytes(c.st, i);
                cel.tipo = blob ? Celula::Blob : Celula::Texto;
                cel.tamanho = tamanho;
                // For text and blobs, inteiro is an offset into the byte block, not a pointer,
                // because the block moves as it grows. "Ana" followed by "Rio" gives offsets 0 and
                // 3, both of length 3.
                cel.inteiro = qint64(bytes.size());
                if (tamanho > 0)
                    bytes.insert(bytes.end(), p, p + tamanho);
                break;
            }
            }
            celulas.push_back(cel);
        }
        ++numLinhas;
        if (gravavel)
            rowids.push_back(sqlite3_column_int64(c.st, 0));
    }
    // The members are filled in only now: a step that fails midway leaves the recordset closed,
    // not half full.
    m_conexao = conexao;
    m_trava = trava;
    m_tabela = gravavel ? tabela : QString();
    m_colunas = colunas;
    m_celulas = std::move(celulas);
    m_bytes = std::move(bytes);
    m_variantes.clear();
    m_numLinhas = numLinhas;
    m_rowids = std::move(rowids);
    m_pos = 0;
    m_aberto = true;
    m_edicao = Edicao::Nenhuma;
}

// A pending edit is dropped without being written; call Update first to keep it.
void Recordset::Close()
{
    m_aberto = false;
    m_conexao.reset();
    // Given back, not only emptied: a closed recordset holds no memory.
    std::vector<Celula>().swap(m_celulas);
    std::vector<char>().swap(m_bytes);
    std::vector<QVariant>().swap(m_variantes);
    m_numLinhas = 0;
    std::vector<qint64>().swap(m_rowids);
    m_colunas.clear();
    m_tabela.clear();
    m_pos = -1;
    m_edicao = Edicao::Nenhuma;
    m_buffer.clear();
    m_alterado.clear();
}

bool Recordset::bof() const
{
    // An empty recordset is at both ends at once, a closed one at neither.
    return m_aberto && (m_numLinhas == 0 || m_pos < 0);
}

bool Recordset::eof() const
{
    return m_aberto && (m_numLinhas == 0 || m_pos >= m_numLinhas);
}

void Recordset::MoveFirst()
{
    if (!m_aberto)
        throw ErroBD(QStringLiteral("A operação não é permitida quando o objeto está fechado."));
    // Moving away saves a pending edit, as the other moves do. If saving fails, the exception
    // leaves the position and the edit as they were.
    if (m_edicao != Edicao::Nenhuma)
        Update();
    m_pos = 0;
}

void Recordset::MoveLast()
{
    if (!m_aberto)
        throw ErroBD(QStringLiteral("A operação não é permitida quando o objeto está fechado."));
    if (m_edicao != Edicao::Nenhuma)
        Update();
    m_pos = m_numLinhas == 0 ? 0 : m_numLinhas - 1;
}

void Recordset::MoveNext()
{
    if (eof())
        throw ErroBD(QStringLiteral("BOF ou EOF é verdadeiro ou o registro atual foi excluído."));
    if (m_edicao != Edicao::Nenhuma)
        Update();
    // May step from the last row to m_numLinhas, which is EOF; a further call then throws.
    ++m_pos;
}

void Recordset::MovePrevious()
{
    if (bof())
        throw ErroBD(QStringLiteral("BOF ou EOF é verdadeiro ou o registro atual foi excluído."));
    if (m_edicao != Edicao::Nenhuma)
        Update();
    --m_pos;
}

int Recordset::RecordCount() const
{
    return m_aberto ? m_numLinhas : -1;
}

int Recordset::indice(const QString &nome) const
{
    for (int i = 0; i < m_colunas.size(); ++i)
        if (compararTexto(m_colunas[i], nome) == 0)
            return i;
    return -1;
}

void Recordset::exigirLinha() const
{
    if (!m_aberto)
        throw ErroBD(QStringLiteral("A operação não é permitida quando o objeto está fechado."));
    // A new row lives in the buffer, so no current row is needed, even in an empty recordset.
    if (m_edicao == Edicao::Nova)
        return;
    if (bof() || eof())
        throw ErroBD(QStringLiteral("BOF ou EOF é verdadeiro ou o registro atual foi excluído."));
}

void Recordset::exigirGravavel() const
{
    if (!m_aberto)
        throw ErroBD(QStringLiteral("A operação não é permitida quando o objeto está fechado."));
    // The table name is kept only by a writable opening, so it doubles as the mark of one.
    if (m_tabela.isEmpty())
        throw ErroBD(QStringLiteral("O recordset foi aberto somente para leitura e não permite alterações."));
}

QVariant Recordset::campo(const QString &nome) const
{
    exigirLinha();
    const int i = indice(nome);
    if (i < 0)
        throw ErroBD(QStringLiteral("O campo \"%1\" não existe no recordset.").arg(nome));
    // During an edit the buffer answers, so the caller reads back values not yet written.
    if (m_edicao != Edicao::Nenhuma)
        return m_buffer[size_t(i)];
    return valor(linhaAtual()[i]);
}

QString Recordset::texto(const QString &nome) const
{
    const QVariant v = campo(nome);
    return v.isNull() ? QString() : v.toString();
}

QVariant Recordset::campoNa(int i) const
{
    exigirLinha();
    if (i < 0 || i >= int(m_colunas.size()))
        throw ErroBD(QStringLiteral("O campo %1 não existe no recordset.").arg(i));
    if (m_edicao != Edicao::Nenhuma)
        return m_buffer[size_t(i)];
    return valor(linhaAtual()[i]);
}

QString Recordset::textoNa(int i) const
{
    // A short cut for text and whole numbers that skips the variant. utf8Na also checks the row
    // and the index, so the cell may be read directly below. Reals, blobs, rows written through
    // the recordset and pending edits take the general way.
    if (const std::optional<QByteArrayView> t = utf8Na(i))
        return t->isNull() ? QString() : textoUtf8(reinterpret_cast<const unsigned char *>(t->data()), int(t->size()));
    if (m_edicao == Edicao::Nenhuma && linhaAtual()[i].tipo == Celula::Inteiro)
        return QString::number(linhaAtual()[i].inteiro);  // as QVariant(qint64).toString()
    const QVariant v = campoNa(i);
    return v.isNull() ? QString() : v.toString();
}

// Fills the first n fields as views, or returns false at the first that is not plain text or NULL;
// the entries before it are then already set. The views point into the byte block, which stays put
// until the recordset closes or opens again.
bool Recordset::utf8Nas(int n, QByteArrayView *destino) const
{
    for (int i = 0; i < n; ++i) {
        const std::optional<QByteArrayView> b = utf8Na(i);
        if (!b)
            return false;
        destino[i] = *b;
    }
    return true;
}

// Has three answers: a null view for NULL, a view for text, and no value when the field must be
// read as a variant instead. The last covers numbers, blobs, written rows and any field during an
// edit.
std::optional<QByteArrayView> Recordset::utf8Na(int i) const
{
    exigirLinha();
    if (i < 0 || i >= int(m_colunas.size()))
        throw ErroBD(QStringLiteral("O campo %1 não existe no recordset.").arg(i));
    if (m_edicao != Edicao::Nenhuma)
        return std::nullopt;
    const Celula &c = linhaAtual()[i];
    if (c.tipo == Celula::Nulo)
        return QByteArrayView();
    if (c.tipo != Celula::Texto)
        return std::nullopt;
    return c.tamanho ? QByteArrayView(m_bytes.data() + c.inteiro, c.tamanho) : QByteArrayView("", 0);
}

QVariant Recordset::valor(const Celula &c) const
{
    switch (c.tipo) {
    case Celula::Nulo: return QVariant();
    case Celula::Inteiro: return QVariant(qint64(c.inteiro));
    case Celula::Real: return QVariant(c.real);
    case Celula::Texto:
        // With empty text the byte block itself may be empty, so a literal stands in for its
        // address.
        return QVariant(textoUtf8(reinterpret_cast<const unsigned char *>(c.tamanho ? m_bytes.data() + c.inteiro : ""),
                                  c.tamanho));
    case Celula::Blob: return QVariant(QByteArray(m_bytes.data() + c.inteiro, c.tamanho));
    case Celula::Variante: return m_variantes[size_t(c.inteiro)];
    }
    return QVariant();
}

std::vector<QVariant> Recordset::variantesDaLinha(int linha) const
{
    const size_t n = size_t(m_colunas.size());
    std::vector<QVariant> r;
    r.reserve(n);
    // The cells lie row after row: with 5 columns, row 2 occupies cells 10 to 14.
    for (size_t i = 0; i < n; ++i)
        r.push_back(valor(m_celulas[size_t(linha) * n + i]));
    return r;
}

void Recordset::gravarLinha(int linha, std::vector<QVariant> valores)
{
    // A row written through the recordset keeps its values as given; the row it replaces leaves
    // its old bytes behind until the recordset closes.
    const size_t n = size_t(m_colunas.size());
    // A row number equal to the count appends a row; a smaller one replaces that row. The caller
    // adds the rowid of an appended row, so that the two lists stay the same length.
    if (linha == m_numLinhas) {
        m_celulas.resize(m_celulas.size() + n);
        ++m_numLinhas;
    }
    for (size_t i = 0; i < n; ++i) {
        Celula &c = m_celulas[size_t(linha) * n + i];
        c = Celula();
        c.tipo = Celula::Variante;
        c.inteiro = qint64(m_variantes.size());
        m_variantes.push_back(std::move(valores[i]));
    }
}

void Recordset::definir(const QString &nome, const QVariant &valor)
{
    exigirGravavel();
    exigirLinha();
    const int i = indice(nome);
    if (i < 0)
        throw ErroBD(QStringLiteral("O campo \"%1\" não existe no recordset.").arg(nome));
    // The first change copies the current row into the buffer; until Update, the stored cells keep
    // their old values. The flags tell Update which columns to send, and a column set to the value
    // it already had is sent too.
    if (m_edicao == Edicao::Nenhuma) {
        m_edicao = Edicao::Alteracao;
        m_buffer = variantesDaLinha(m_pos);
        m_alterado.assign(m_colunas.size(), false);
    }
    m_buffer[size_t(i)] = valor;
    m_alterado[size_t(i)] = true;
}

void Recordset::AddNew()
{
    exigirGravavel();
    // An edit still open is saved first, so starting a new row does not lose it.
    if (m_edicao != Edicao::Nenhuma)
        Update();
    m_edicao = Edicao::Nova;
    m_buffer.assign(m_colunas.size(), QVariant());
    m_alterado.assign(m_colunas.size(), false);
}

void Recordset::CancelUpdate()
{
    // Drops the buffer and leaves the position alone. Update also ends with this, after its write
    // has succeeded.
    m_edicao = Edicao::Nenhuma;
    m_buffer.clear();
    m_alterado.clear();
}

// Reads a row back after a write, to pick up what the database itself filled in or changed. Table
// columns that the recordset lacks are passed over, fields with no column of that name keep the
// value given, and a row no longer found leaves the values as they are.
void Recordset::lerLinha(qint64 rowid, std::vector<QVariant> &linha)
{
    Comando c;
    sqlite3 *db = m_conexao->handle();
    preparar(db, QStringLiteral("SELECT * FROM ") + aspas(m_tabela) + QStringLiteral(" WHERE rowid = ?"), c);
    ligar(db, c.st, {rowid});
    if (!passo(db, c.st))
        return;
    const int n = sqlite3_column_count(c.st);
    for (int i = 0; i < n; ++i) {
        const int j = indice(QString::fromUtf8(sqlite3_column_name(c.st, i)));
        if (j >= 0)
            linha[size_t(j)] = valorColuna(c.st, i);
    }
}

void Recordset::Update()
{
    exigirGravavel();
    if (m_edicao == Edicao::Nenhuma)
        return;
    if (!m_conexao || !m_conexao->aberta())
        throw ErroBD(QStringLiteral("A operação não é permitida quando o objeto está fechado."));
    QStringList nomes;
    Valores valores;
    for (int i = 0; i < m_colunas.size(); ++i) {
        // Columns left alone are not sent, so defaults apply in a new row and another user's
        // change to another column is not overwritten.
        if (m_alterado[size_t(i)]) {
            nomes << aspas(m_colunas[i]);
            valores << m_buffer[size_t(i)];
        }
    }
    if (m_edicao == Edicao::Nova) {
        QString sql;
        // An INSERT cannot have an empty column list; this form makes a row of defaults.
        if (nomes.isEmpty()) {
            sql = QStringLiteral("INSERT INTO ") + aspas(m_tabela) + QStringLiteral(" DEFAULT VALUES");
        } else {
            QStringList marcas;
            for (qsizetype i = 0; i < nomes.size(); ++i)
                marcas << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO ") + aspas(m_tabela) + QStringLiteral(" (") + nomes.join(u',')
                + QStringLiteral(") VALUES (") + marcas.join(u',') + QLatin1Char(')');
        }
        m_conexao->Execute(sql, valores);
        const qint64 rowid = m_conexao->ultimoRowid();
        std::vector<QVariant> linha = m_buffer;
        lerLinha(rowid, linha);  // the key and defaults the database filled in
        gravarLinha(m_numLinhas, std::move(linha));
        m_rowids.push_back(rowid);
        // The new row becomes the current one, at the end, wherever the query's order would have
        // put it.
        m_pos = m_numLinhas - 1;
    } else {
        if (!nomes.isEmpty()) {
            QStringList sets;
            for (const QString &n : std::as_const(nomes))
                sets << n + QStringLiteral(" = ?");
            // Added last because its placeholder is last: changing nome and tel gives SET "nome" =
            // ?,"tel" = ? WHERE rowid = ? with three values.
            valores << m_rowids[size_t(m_pos)];
            // A row deleted meanwhile throws here, before anything in memory has changed.
            m_conexao->executarAlterando(QStringLiteral("UPDATE ") + aspas(m_tabela) + QStringLiteral(" SET ")
                                   + sets.join(u',') + QStringLiteral(" WHERE rowid = ?"),
                               valores);
            std::vector<QVariant> linha = m_buffer;
            lerLinha(m_rowids[size_t(m_pos)], linha);
            gravarLinha(m_pos, std::move(linha));
        }
    }
    // Reached only when the write succeeded. After a failure the edit stays open, to be tried
    // again or dropped with CancelUpdate.
    CancelUpdate();
}

void Recordset::Delete()
{
    exigirGravavel();
    // Deleting a row not yet inserted just abandons it; the database is not touched.
    if (m_edicao == Edicao::Nova) {
        CancelUpdate();
        return;
    }
    exigirLinha();
    CancelUpdate();
    if (!m_conexao || !m_conexao->aberta())
        throw ErroBD(QStringLiteral("A operação não é permitida quando o objeto está fechado."));
    m_conexao->executarAlterando(QStringLiteral("DELETE FROM ") + aspas(m_tabela) + QStringLiteral(" WHERE rowid = ?"),
                       {m_rowids[size_t(m_pos)]});
    const size_t n = size_t(m_colunas.size());
    // The cells and the rowid leave together, because both are found by row position. With 5
    // columns and m_pos = 2, cells 10 to 14 go.
    m_celulas.erase(m_celulas.begin() + ptrdiff_t(size_t(m_pos) * n), m_celulas.begin() + ptrdiff_t(size_t(m_pos + 1) * n));
    --m_numLinhas;
    m_rowids.erase(m_rowids.begin() + m_pos);
    // Like a keyset cursor after a delete, the position stays: the next row, or EOF.
}

// =============================================================================================

struct VerificacaoRapida::Estado
{
    std::mutex mutex;
    sqlite3 *db = nullptr;
    bool interrompida = false;
};

VerificacaoRapida::VerificacaoRapida() : m_estado(std::make_unique<Estado>()) {}

VerificacaoRapida::~VerificacaoRapida() = default;

void VerificacaoRapida::interromper()
{
    std::lock_guard l(m_estado->mutex);
    // The flag stays set: a check started later with this object gives up before reading anything.
    m_estado->interrompida = true;
    if (m_estado->db)
        sqlite3_interrupt(m_estado->db);
}

// Runs the engine's quick check on a read-only handle of its own. Damaged is the answer only when
// there is evidence of it; a missing file, a lock, an interruption or a key that does not fit
// leaves the result as not verified.
VerificacaoRapida::Resultado VerificacaoRapida::executar(const QString &caminho, const ChaveBanco &chave)
{
    if (!chave.valida() || !QFileInfo(caminho).isFile())
        return Resultado::NaoVerificado;
    sqlite3 *db = nullptr;
    const QByteArray nome = caminho.toUtf8();
    // Serialized by the engine, unlike the program's other handles, because interromper() reaches
    // this one from another thread.
    if (sqlite3_open_v2(nome.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return Resultado::NaoVerificado;
    }
    {
        std::lock_guard l(m_estado->mutex);
        // Tested under the same lock that publishes the handle, so an interruption either is seen
        // here or finds the handle to stop.
        if (m_estado->interrompida) {
            sqlite3_close(db);
            return Resultado::NaoVerificado;
        }
        m_estado->db = db;
    }
    Resultado r = Resultado::NaoVerificado;
    const QByteArray k = QByteArrayLiteral("x'") + chave.m_hex + QByteArrayLiteral("'");
    // The check never waits for a writer: the file is checked at another start instead.
    sqlite3_busy_timeout(db, 0);
    sqlite3_stmt *st = nullptr;
    // In the page size the program's own connection found the file in.
    const QByteArray pagina = "PRAGMA cipher_page_size = " + QByteArray::number(paginaConhecida(caminho));
    // The order counts: the key, then the page size, then the first read. A failure along the
    // chain leaves the result as not verified.
    if (sqlite3_key(db, k.constData(), int(k.size())) == SQLITE_OK
        && sqlite3_exec(db, pagina.constData(), nullptr, nullptr, nullptr) == SQLITE_OK
        && registrarRegrasTexto(db) == SQLITE_OK
        && sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) == SQLITE_OK) {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
            // The check answers with the single row "ok" when it finds nothing; otherwise its
            // first row describes a problem, so one step is enough.
            r = t && qstrcmp(t, "ok") == 0 ? Resultado::Integro : Resultado::Danificado;
        } else if ((rc & 0xff) == SQLITE_CORRUPT) {
            r = Resultado::Danificado;
        } else if ((rc & 0xff) == SQLITE_NOTADB) {
            // The first page read fine when the file was opened: a later one no longer decrypts.
            sqlite3_stmt *sonda = nullptr;
            // Reading the schema proves that the key and the page size fit, so the page that
            // failed is damaged. If this read fails too, nothing is known about the file.
            if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &sonda, nullptr) == SQLITE_OK
                && sqlite3_step(sonda) == SQLITE_ROW)
                r = Resultado::Danificado;
            sqlite3_finalize(sonda);
        }
    }
    // Before the close, which refuses while a statement is open.
    sqlite3_finalize(st);
    {
        std::lock_guard l(m_estado->mutex);
        // Withdrawn before the handle closes, so that interromper() cannot reach a closed one.
        m_estado->db = nullptr;
    }
    sqlite3_close(db);
    return r;
}

} // namespace finvora
