#pragma once
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/bd.h"

namespace finvora {

struct Contexto;
class ChaveBanco;
class Conexao;

/// The file name every caller passes to ConectarBD.
inline constexpr char16_t ArquivoBanco[] = u"\\dados.fnvdb";

/// (Re)opens the shared connection `ctx.estado->conexao`: a new connection object every call,
/// opened on the program folder's file when setting RedeLocal is "SemRede", on the path the
/// setting holds otherwise. Kind "access" or "" opens; any other kind leaves it closed.
/// Never throws: a failure shows "Ocorreu o seguinte erro ao tentar abrir o banco de dados: …"
/// and sets the program back to the local file (EmRede "0", RedeLocal "SemRede", BackupID "0").
/// In local mode a missing file is laid down new from the program's schema; an existing file that
/// holds none of the program's tables (an empty file) is reported as not a valid data file.
/// A file another program holds (busy after the wait) is reported as busy and the settings stay.
/// A failed upgrade of an older file is reported and leaves the connection closed too.
/// Returns whether the connection is open: after false, the user has been told why and the
/// piece of work must not go on.
bool ConectarBD(Contexto &ctx, const QString &arquivo, const ChaveBanco &senha, const QString &tipo);
/// ConectarBD(ctx, "\dados.fnvdb", ChaveBanco::doPrograma(), "access"): what every window calls.
bool ConectarBD(Contexto &ctx);

/// The failure of a piece of work whose connection ConectarBD could not open: ConectarBD has
/// already shown its message, so a load reports nothing more.
class BancoNaoAberto final : public ErroBD
{
public:
    BancoNaoAberto();
};

/// ConectarBD, then the shared connection for a piece of work. Throws BancoNaoAberto ("A operação
/// não é permitida quando o objeto está fechado.") when it did not open; ConectarBD has then said why.
std::shared_ptr<Conexao> conexaoDoTrabalho(Contexto &ctx);

/// The full path of the data file ConectarBD would open now (from setting RedeLocal).
QString caminhoBancoDados(Contexto &ctx, const QString &arquivo = QString::fromUtf16(ArquivoBanco));

/// Closes the shared connection and every other connection of the process (those kept alive
/// by open recordsets included), so the file can be copied or replaced. Returns how many closed.
int fecharConexoes(Contexto &ctx);

/// The tables every data file of the program holds.
QStringList tabelasDoPrograma();

/// Whether the file opens with the program's key, passes an integrity check and holds every
/// table of the program. On false, `erro` (when given) says why, in Portuguese.
bool verificarBancoDados(const QString &caminho, QString *erro = nullptr);

/// Lays down a new data file at `caminho` from the program's schema and its rows, written to a
/// temporary file first and renamed when complete. Never overwrites: false (with `erro`) when
/// the file exists or cannot be written.
bool criarBancoDados(const QString &caminho, QString *erro = nullptr);

} // namespace finvora
