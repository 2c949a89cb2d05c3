#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/regrastexto.h"

struct sqlite3_stmt;

namespace finvora {

/// A database failure, with a description the user can read in Portuguese. It never carries
/// the database key.
class ErroBD : public std::runtime_error
{
public:
    explicit ErroBD(const QString &descricao, int codigo = 0);
    const QString &descricao() const { return m_descricao; }
    /// The engine's result code (SQLITE_CONSTRAINT …), 0 for the layer's own errors.
    int codigo() const { return m_codigo; }
    bool violacaoDeUnicidade() const;
    /// Another connection holds the file (SQLITE_BUSY, SQLITE_LOCKED): the work may be repeated
    /// once it is free.
    bool ocupado() const;
    /// The file is damaged (SQLITE_CORRUPT, or a page that no longer decrypts).
    bool danificado() const;
    /// A write by key found no row: another user changed or removed the record meanwhile.
    bool registroAlterado() const;

private:
    QString m_descricao;
    int m_codigo;
};

/// The layer's own code for a write by key that changed no row (not an engine code).
inline constexpr int CodigoRegistroAlterado = 0x7f01;
/// "O registro foi alterado ou removido por outro usuário…": the text of that failure.
QString textoRegistroAlterado();
/// The text of a damaged data file, with the advice to restore a backup.
QString textoBancoDanificado();

/// The raw key that opens the data file, derived once from the database password. It holds no
/// way back to the password and offers no text form, so it cannot end up in a message or a log.
class ChaveBanco
{
public:
    ChaveBanco() = default;
    /// Derives the raw key from a database password (slow on purpose: do it once per run).
    static ChaveBanco derivar(const QByteArray &senha);
    /// The key of this install: the database password of the program's configuration file
    /// "finvora.conf" (section [BancoDeDados], key Senha), read and derived on first use only.
    /// Invalid when the file or the value is missing.
    static const ChaveBanco &doPrograma();
    bool valida() const { return !m_hex.isEmpty(); }

private:
    friend class Conexao;
    friend class VerificacaoRapida;
    QByteArray m_hex;  // 64 hexadecimal digits
};

/// The size of the pages of a data file, in bytes. New files are written in pages of 4 KiB: a read
/// decrypts and checks half as much per row as in the 1 KiB pages of the files written before,
/// which still open as they are.
constexpr int PaginaNova = 4096;
constexpr int PaginaAntiga = 1024;

/// Values bound to the "?" of a statement, in order. QString -> text, integers -> integer,
/// double -> real, QByteArray -> blob, a null or invalid QVariant -> NULL.
using Valores = QVariantList;

/// One connection to an encrypted data file. Every connection registers the program's text
/// rules: like() and the collation SEMCAIXA ignore letter case (Unicode), accents still count.
/// Shared: a recordset keeps the connection it was opened on alive.
class Conexao : public std::enable_shared_from_this<Conexao>
{
    struct Privado {};

public:
    explicit Conexao(Privado);
    ~Conexao();
    Conexao(const Conexao &) = delete;
    Conexao &operator=(const Conexao &) = delete;

    /// A new, closed connection.
    static std::shared_ptr<Conexao> criar();
    /// A new connection opened on an existing file (throws ErroBD).
    static std::shared_ptr<Conexao> abrirArquivo(const QString &caminho, const ChaveBanco &chave);
    /// The same for a reader that must not wait: when another connection is writing the file,
    /// it fails at once (ErroBD, SQLITE_BUSY) instead of waiting for the write to end.
    static std::shared_ptr<Conexao> abrirSemEspera(const QString &caminho, const ChaveBanco &chave);

    /// Opens an existing file with the key and checks the key by reading it; throws ErroBD
    /// (file missing, unreachable, wrong key, damaged). `criar` makes the file when missing, in
    /// pages of `tamanhoPagina` bytes; an existing file is read in the pages it was written in.
    void Open(const QString &caminho, const ChaveBanco &chave, bool criar = false, int tamanhoPagina = PaginaNova);
    /// Whether this connection is open on `caminho` with `chave` and the file there is still the
    /// one it opened (not removed, replaced or restored since).
    bool abertaEm(const QString &caminho, const ChaveBanco &chave) const;
    /// Opens on the engine handle of `outra` (open): both then read the same file through one
    /// page cache, so pages already read and decrypted are not read again. Each object still
    /// closes on its own; the handle closes with the last of them.
    void compartilhar(const Conexao &outra);
    void Close();
    bool aberta() const { return m_db != nullptr; }
    /// Copies the open file, as it stands at one moment, into a new file at `destino` (which
    /// must not exist) through the engine's online backup: the copy is keyed with `chave` and
    /// keeps the source's page size, and no write of another program can be half in it. Waits
    /// up to 10 s for a moment between another program's writes (the connection's wait is 5 s
    /// afterwards). Throws ErroBD; a partial `destino` is then left to the
    /// caller to remove.
    void copiaInstantanea(const QString &destino, const ChaveBanco &chave);
    QString caminho() const { return m_caminho; }
    /// The size of the pages of the file this connection is open on (PaginaNova, or PaginaAntiga
    /// for a file written before); 0 when closed. A copy made page by page must use the same.
    int tamanhoPagina() const;
    /// Writes everything the file holds into the new file `destino` (which must not exist),
    /// encrypted with `chave` in pages of `tamanhoPagina` bytes: the tables and their rows, the
    /// counters of AUTOINCREMENT, the indexes, views and triggers and the user version, read
    /// through this connection, written in one transaction of the new file. Not inside a transaction of this connection. Throws ErroBD, leaving
    /// whatever part of `destino` was written for the caller to remove.
    void copiarPara(const QString &destino, const ChaveBanco &chave, int tamanhoPagina);
    /// How many connections of this process are open on the file at `caminho`.
    static int abertasEm(const QString &caminho);

    /// Runs one statement with bound values; returns the number of rows changed. Throws ErroBD.
    int Execute(const QString &sql, const Valores &valores = {});
    /// The same for a write by key that must change at least one row: when it changes none (the
    /// row was removed or its key changed by another user), throws ErroBD with
    /// CodigoRegistroAlterado.
    int executarAlterando(const QString &sql, const Valores &valores = {});
    /// Runs several statements with no values (schema scripts). Throws ErroBD.
    void executarScript(const QString &sql);
    /// The first column of the first row, or an invalid QVariant when there is no row.
    QVariant escalar(const QString &sql, const Valores &valores = {});
    qint64 ultimoRowid() const;

    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    bool emTransacao() const;

    /// The raw handle, for the layer's own use.
    sqlite3 *handle() const { return m_db; }
    /// How long a statement waits for a file another connection holds (5 s when opened).
    void definirEspera(int milissegundos);

    /// How long new connections wait for a file another connection holds (5000 ms); tests
    /// shorten it.
    static int esperaPadrao();
    static void definirEsperaPadrao(int milissegundos);

    /// From now on no write goes through this connection's engine handle (shared ones included):
    /// a write fails with the damaged-file description (SQLITE_CORRUPT). For a file known to be
    /// damaged.
    void recusarEscritas();
    /// Which file a path names now (device and inode where the system has them): a file put in
    /// its place later is another. Empty when there is none.
    static QByteArray identidadeArquivo(const QString &caminho);

    /// Closes every connection of this process that is open, those kept alive by recordsets
    /// included (before a backup copies or a restore replaces the file). Their recordsets keep
    /// the rows they read; a write through them then fails. Returns how many were closed.
    static int fecharTodas();
    /// How many connections of this process are open now.
    static int abertas();

private:
    struct Motor;
    void abrir(const QString &caminho, const ChaveBanco &chave, bool criar, int espera, int tamanhoPagina);
    void exigirAberta() const;
    void adotar(std::shared_ptr<Motor> motor);
    std::shared_ptr<Motor> m_motor;
    sqlite3 *m_db = nullptr;  // m_motor's handle while open
    QString m_caminho;
};

/// A cheap check of a whole data file (PRAGMA quick_check) on a handle of its own, opened read
/// only, for a thread of its own: it never writes and never waits for a file another program
/// holds. `interromper` may be called from any thread.
class VerificacaoRapida
{
public:
    enum class Resultado { Integro, Danificado, NaoVerificado };
    VerificacaoRapida();
    ~VerificacaoRapida();
    VerificacaoRapida(const VerificacaoRapida &) = delete;
    VerificacaoRapida &operator=(const VerificacaoRapida &) = delete;
    /// NaoVerificado when the file could not be read for the check (missing, busy, interrupted).
    Resultado executar(const QString &caminho, const ChaveBanco &chave);
    void interromper();

private:
    struct Estado;
    std::unique_ptr<Estado> m_estado;
};

/// Commits on confirmar(); anything else (an exception, an early return) rolls back.
class Transacao
{
public:
    explicit Transacao(Conexao &c);
    ~Transacao();
    Transacao(const Transacao &) = delete;
    Transacao &operator=(const Transacao &) = delete;
    void confirmar();

private:
    Conexao &m_conexao;
    bool m_ativa = true;
};

/// A forward-only read of one statement, a row at a time, straight from the engine: nothing is
/// copied until asked for, so a large list or report holds its rows once, in its own form.
/// Keeps its connection alive while it lives. The bytes of a field stay valid until the next row.
class Leitor
{
public:
    /// Prepares and binds; throws ErroBD (closed connection, bad SQL, wrong number of values).
    Leitor(const std::shared_ptr<Conexao> &conexao, const QString &sql, const Valores &valores = {});
    ~Leitor();
    Leitor(const Leitor &) = delete;
    Leitor &operator=(const Leitor &) = delete;

    /// Steps to the next row; false after the last. Throws ErroBD.
    bool proxima();
    /// Runs the statement again from the start with other values. Throws ErroBD.
    void religar(const Valores &valores);
    int numColunas() const;
    QString nomeColuna(int i) const;
    /// The place of a column by name (letter case ignored), -1 when there is none.
    int indiceColuna(const QString &nome) const;
    bool nulo(int i) const;
    /// Whether the field is stored as text (not a number, a blob or NULL).
    bool ehTexto(int i) const;
    /// The field as UTF-8 text (a number as the engine writes it); a null view for NULL.
    QByteArrayView utf8(int i) const;
    qint64 inteiro(int i) const;
    /// The field as the recordsets give it.
    QVariant valor(int i) const;
    /// The field as text; NULL gives a null text.
    QString texto(int i) const;

private:
    std::shared_ptr<Conexao> m_conexao;
    sqlite3_stmt *m_st = nullptr;
};

/// How a recordset will be used: read only, or with rows that are then changed or appended.
enum class Trava { SomenteLeitura, Pessimista, Otimista };

/// The rows of one query, all read when it opens, so it never holds the file open for reading
/// and never blocks a write. Moves, counts and fields by name (letter case ignored) as the
/// program has always used them. A recordset opened for writing on a table or a
/// "SELECT … FROM table …" of one table can append, change and delete rows (by rowid).
class Recordset
{
public:
    Recordset() = default;
    ~Recordset();

    /// `fonte` is a bare table name or a SELECT. Throws ErroBD (closed connection, bad SQL…).
    void Open(const QString &fonte, const std::shared_ptr<Conexao> &conexao, const Valores &valores = {},
              Trava trava = Trava::SomenteLeitura);
    void Close();
    bool aberto() const { return m_aberto; }

    bool bof() const;  // before the first row (true for an empty result)
    bool eof() const;  // after the last row (true for an empty result)
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    int RecordCount() const;
    /// 0-based position of the current row (-1 at BOF, RecordCount at EOF).
    int posicao() const { return m_pos; }

    QStringList campos() const { return m_colunas; }
    bool temCampo(const QString &nome) const { return indice(nome) >= 0; }
    /// The field of the current row; throws ErroBD at BOF/EOF or for an unknown field.
    QVariant campo(const QString &nome) const;
    /// The field as text; NULL gives "".
    QString texto(const QString &nome) const;
    /// The place of a field in every row (letter case ignored), -1 when there is none. With
    /// campoNa/textoNa a loop over many rows finds each field once instead of on every row.
    int indiceCampo(const QString &nome) const { return indice(nome); }
    /// The field at a place of the current row; throws ErroBD at BOF/EOF or for a place out of range.
    QVariant campoNa(int indice) const;
    /// The field at a place as text; NULL gives "".
    QString textoNa(int indice) const;
    /// The stored UTF-8 bytes of a text field at a place of the current row, without a copy
    /// (a null view for NULL); valid while the recordset stays open and unchanged. Nothing for a field
    /// that is not stored text (a number, a blob, a value set or written through the recordset):
    /// read that one with textoNa. Throws as campoNa.
    std::optional<QByteArrayView> utf8Na(int indice) const;
    /// Fields 0 to n - 1 the same way, into `destino`; false as soon as one is not stored text
    /// (then read the row with textoNa).
    bool utf8Nas(int n, QByteArrayView *destino) const;
    /// Sets a field of the current (or new) row; written by Update.
    void definir(const QString &nome, const QVariant &valor);

    /// Starts a new row; Update appends it and makes it the current row.
    void AddNew();
    /// Writes the new row or the changed fields of the current row.
    void Update();
    void CancelUpdate();
    /// Deletes the current row from its table and from this recordset.
    void Delete();

    /// The connection this recordset was opened on (kept alive while it is open).
    std::shared_ptr<Conexao> conexao() const { return m_conexao; }

private:
    int indice(const QString &nome) const;
    void exigirLinha() const;
    void exigirGravavel() const;
    void lerLinha(qint64 rowid, std::vector<QVariant> &linha);

    // One field of a row as read: NULL, a number kept in place, text or a blob as bytes in
    // m_bytes, or a value set through the recordset kept as it was given (in m_variantes).
    struct Celula
    {
        enum Tipo : quint8 { Nulo, Inteiro, Real, Texto, Blob, Variante } tipo = Nulo;
        qint32 tamanho = 0;  // Texto, Blob: bytes
        union {
            qint64 inteiro = 0;  // Inteiro; Texto, Blob: offset in m_bytes; Variante: place in m_variantes
            double real;
        };
    };
    const Celula *linhaAtual() const { return m_celulas.data() + size_t(m_pos) * size_t(m_colunas.size()); }
    QVariant valor(const Celula &c) const;
    std::vector<QVariant> variantesDaLinha(int linha) const;
    void gravarLinha(int linha, std::vector<QVariant> valores);

    std::shared_ptr<Conexao> m_conexao;
    bool m_aberto = false;
    Trava m_trava = Trava::SomenteLeitura;
    QString m_tabela;  // set when the rows can be written
    QStringList m_colunas;  // visible columns
    // The rows, one after another, m_colunas.size() fields each: a few large blocks instead of
    // a string and a variant for every field, so that 100,000 rows read and free quickly.
    std::vector<Celula> m_celulas;
    std::vector<char> m_bytes;
    std::vector<QVariant> m_variantes;
    int m_numLinhas = 0;
    std::vector<qint64> m_rowids;
    int m_pos = -1;
    // Pending edit
    enum class Edicao { Nenhuma, Nova, Alteracao } m_edicao = Edicao::Nenhuma;
    std::vector<QVariant> m_buffer;
    std::vector<bool> m_alterado;
};

} // namespace finvora
