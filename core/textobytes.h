#pragma once
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/dinheiro.h"

namespace finvora::bytes {

// Fields read from their stored UTF-8 bytes (a recordset's view, null for NULL). Each helper
// gives what the text rules give for the decoded text; the common stored forms are handled on
// the bytes, anything else by those rules. Long lists build their rows with these.

bool soAscii(QByteArrayView b);
/// The field as the recordset gives it as text: NULL is a null text.
QString textoDe(QByteArrayView b);
/// Appends the field's text.
void acrescentar(QString &s, QByteArrayView b);
/// The field with one space after it.
QString comEspaco(QByteArrayView b);
/// gravadaParaMostrada of the field: "yyyy/mm/dd" shown as "dd/mm/yyyy" when it is a date.
QString dataMostrada(QByteArrayView b);
/// Dinheiro::deTexto of the field; digits with "." and at most one "," are read on the bytes.
std::optional<Dinheiro> lerValor(QByteArrayView b);
/// The paid amount of a row: an empty field (only blanks, or none) is nothing paid, zero.
std::optional<Dinheiro> lerPago(QByteArrayView b);
/// Appends Dinheiro::formatar() of an amount ("1.234,56", "-5,00").
void acrescentarFormatado(QString &s, Dinheiro d);
/// The cell of an amount in its row's currency ("R$ 1.234,56"), with the amount already read;
/// text that is not an amount is kept as it is.
QString celulaValorDe(QByteArrayView moeda, const std::optional<Dinheiro> &valor, QByteArrayView texto);

} // namespace finvora::bytes

namespace finvora {

/// Texts that recur down a list (statuses, accounts, parties, centres): each is made once and
/// shared by every row that holds it, which saves a copy per row and its memory.
class TextosRepetidos
{
public:
    /// With `comEspaco` every text is followed by one blank (a null text stays null).
    explicit TextosRepetidos(bool comEspaco = false) : m_comEspaco(comEspaco) {}
    /// The field as text (NULL is a null text), shared with the earlier rows that held it.
    QString texto(QByteArrayView bytes);
    /// The same for a stored date as a list shows it ("dd/mm/yyyy").
    QString data(QByteArrayView bytes);
    /// The same for a field shown with one space after it.
    QString comEspaco(QByteArrayView bytes);

private:
    struct Hash
    {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    using Mapa = std::unordered_map<std::string, QString, Hash, std::equal_to<>>;
    template <class Fazer> static QString repetido(Mapa &mapa, QByteArrayView b, Fazer fazer);
    Mapa m_textos, m_datas, m_espacados;
    bool m_comEspaco = false;
};

} // namespace finvora
