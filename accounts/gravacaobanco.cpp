/*
 * Checks and stores the rows of the banco table, one per bank or cash account. The text functions
 * supply messages and stored forms, and the functions that take a connection use them and report
 * failure by throwing ErroBD with a text fit for the user. Amounts are parsed before the database
 * is touched, so an unreadable one changes nothing.
 */
#include "accounts/gravacaobanco.h"

#include "platform/bd.h"

namespace finvora::gravacaobanco {

// Returns the message for the first blank field, value before name, or an empty string when both
// are filled. Spaces alone count as blank.
QString campoEmBranco(const QString &valor, const QString &nome)
{
    if (valor.trimmed().isEmpty())
        return QStringLiteral("O campo valor deve ser preenchido!");
    if (nome.trimmed().isEmpty())
        return QStringLiteral("O campo nome deve ser preenchido!");
    return {};
}

// The stored text always ends in one space, so an empty input is stored as a single space.
QString informacoesGravadas(const QString &texto)
{
    return texto.trimmed() + QLatin1Char(' ');
}

// Gives the amount in its stored form, or nullopt when the text cannot be read as one.
std::optional<QString> saldoGravado(const QString &valor)
{
    const auto v = Dinheiro::deTexto(valor);
    if (!v)
        return std::nullopt;
    return v->formatar();
}

QString textoValorInvalido()
{
    return QStringLiteral("O valor informado não é um número válido.");
}

QString textoNomeRepetido(const QString &nome)
{
    return QStringLiteral("Já existe um banco/caixa cadastrado com o nome \"") + nome.trimmed()
        + QStringLiteral("\". Escolha outro nome.");
}

QString textoContaInexistente(const QString &nome)
{
    return QStringLiteral("O banco/caixa \"") + nome + QStringLiteral("\" não foi encontrado no banco de dados.");
}

bool existeConta(Conexao &conexao, const QString &nome)
{
    // "=" on the name column compares with the program's collation: letter case ignored, and
    // no character of the name acts as a pattern.
    return conexao.escalar(QStringLiteral("SELECT COUNT(*) FROM banco WHERE banco = ?"), {nome}).toLongLong() > 0;
}

void inserirConta(Conexao &conexao, const QString &nome, const QString &valor, const QString &informacoes)
{
    const auto saldo = saldoGravado(valor);
    if (!saldo)
        throw ErroBD(textoValorInvalido());
    if (existeConta(conexao, nome))
        throw ErroBD(textoNomeRepetido(nome));
    try {
        conexao.Execute(QStringLiteral("INSERT INTO banco (banco, saldo, informacoes) VALUES (?, ?, ?)"),
                        {nome, *saldo, informacoesGravadas(informacoes)});
    } catch (const ErroBD &e) {
        // Another copy of the program may have stored the name in between.
        if (e.violacaoDeUnicidade())
            throw ErroBD(textoNomeRepetido(nome), e.codigo());
        // Other database errors go on to the caller unchanged.
        throw;
    }
}

// Decides whether the typed value is a new balance. With 150 shown and an opening balance of 100,
// typing 150 stores 100 again, while typing 180 stores 180.
void alterarConta(Conexao &conexao, const QString &nome, const QString &valorDigitado,
                  const QString &saldoMostrado, const QString &valorInicialMostrado, const QString &informacoes)
{
    const auto digitado = Dinheiro::deTexto(valorDigitado);
    if (!digitado)
        throw ErroBD(textoValorInvalido());
    // Reading and updating share one transaction, confirmed after both have succeeded.
    Transacao t(conexao);
    const QVariant atual =
        conexao.escalar(QStringLiteral("SELECT saldo FROM banco WHERE banco = ? ORDER BY rowid LIMIT 1"), {nome});
    if (!atual.isValid())
        throw ErroBD(textoContaInexistente(nome));

    const auto mostrado = Dinheiro::deTexto(saldoMostrado);
    QString saldo;
    if (mostrado && mostrado->arredondado() == digitado->arredondado()) {
        // The balance was left as shown: the opening balance keeps its value, in its stored form.
        const auto inicial = Dinheiro::deTexto(valorInicialMostrado);
        // An unreadable opening balance leaves the stored value as it was.
        saldo = inicial ? inicial->formatar() : atual.toString();
    } else {
        saldo = digitado->formatar();
    }
    // Picks the lowest rowid, as the SELECT above does, so both work on the same row if a name
    // occurs twice.
    conexao.Execute(QStringLiteral("UPDATE banco SET saldo = ?, informacoes = ? WHERE rowid = "
                                   "(SELECT rowid FROM banco WHERE banco = ? ORDER BY rowid LIMIT 1)"),
                    {saldo, informacoesGravadas(informacoes), nome});
    t.confirmar();
}

// Unlike alterarConta, this affects every row that matches the name.
int removerConta(Conexao &conexao, const QString &nome)
{
    return conexao.Execute(QStringLiteral("DELETE FROM banco WHERE banco = ?"), {nome});
}

} // namespace finvora::gravacaobanco
