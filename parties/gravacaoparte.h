#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "core/lado.h"

namespace finvora {

class Conexao;
class Recordset;

/// One row of `cliente` or `fornecedor` in its stored forms (every column but the key is text).
struct Parte
{
    qint64 codigo = 0;
    QString nome, cpf, nascimento, pais, estado, cidade, bairro, endereco, tel, tel2, cel, site, email, insc,
        local, adicionais, tipo;

    /// The seventeen written columns, in the order they are written.
    static const QStringList &colunas();
    QStringList valores() const;
    /// Reads the current row of a recordset (NULL reads as "").
    static Parte doRegistro(const Recordset &rs);
};

/// Reads party rows of one recordset, finding each field once rather than on every row.
class LeitorParte
{
public:
    explicit LeitorParte(const Recordset &rs);
    /// The current row (a field the recordset lacks, or NULL, reads as "").
    Parte ler(const Recordset &rs) const;

private:
    int m_codigo = -1;
    int m_campos[17];
};

/// The writes and reads of the party tables; every value is a bound parameter.
namespace gravacaoparte {

/// Appends a row; returns its key. Throws ErroBD.
qint64 inserir(Conexao &c, Lado lado, const Parte &p);
/// Rewrites every written column of the row whose key reads as `chave`. Throws ErroBD, with
/// "o cadastro não foi encontrado" and nothing written, when no such row exists.
void atualizar(Conexao &c, Lado lado, const QString &chave, const Parte &p);
/// The row whose key reads as `chave`, if there is one. Throws ErroBD.
std::optional<Parte> ler(Conexao &c, Lado lado, const QString &chave);
/// Deletes the row whose key reads as `chave`; returns how many rows went. Throws ErroBD.
int remover(Conexao &c, Lado lado, const QString &chave);
/// The key as the database holds it, when `chave` is the text of one.
std::optional<qint64> chaveNumerica(const QString &chave);

} // namespace gravacaoparte

} // namespace finvora
