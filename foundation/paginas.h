#pragma once
#include <QString>
#include <functional>

namespace finvora {

class ChaveBanco;
class Conexao;

/// Brings a data file written in pages of 1 KiB to the pages of 4 KiB new files have, once, when
/// the program opens it: `conexao` has just opened the file at its path with `chave`.
///
/// All or nothing: the new file is written beside the old one, checked (an integrity check
/// through the program's own connection, the same tables, indexes and triggers, the same number
/// of rows in every table), and only then put in the old one's place in one rename, while the
/// old one is kept under another name until the new one has opened where it belongs. The file
/// stays locked for writing meanwhile. A kill at any moment leaves the old file or the new one
/// at the path, never neither, and whatever the kill left beside it is removed at a later open.
///
/// A file that cannot be rewritten now opens as it is, in its pages of 1 KiB: one that cannot
/// be written (read only, its folder read only, a full disk), one another program is writing,
/// one this program has other connections open on. Returns true when the file was rewritten;
/// `conexao` is then open on the new one. Throws ErroBD only when neither the new file nor the
/// old one reopens after the rename.
/// `aoAvancar`, when given, is told each step reached (1 to EtapasPaginas), from the moment the
/// rewrite really starts: a rewrite of a large book takes a while, and the user is shown so.
bool atualizarPaginas(Conexao &conexao, const ChaveBanco &chave, const std::function<void(int etapa)> &aoAvancar = {});

/// How many steps a rewrite reports through `aoAvancar`.
constexpr int EtapasPaginas = 6;

/// The names the rewrite gives, beside the data file, to the new file while it is written and
/// to the old one while it is kept.
QString arquivoPaginasNovo(const QString &caminho);
QString arquivoPaginasAntigo(const QString &caminho);

/// Called with the name of each step of a rewrite as it is reached ("trava", "copiado",
/// "verificado", "reserva", "trocado", "reaberto"): tests stop a rewrite there. Empty: none.
void definirPassoPaginas(std::function<void(const char *passo)> passo);

} // namespace finvora
