/*
 * Reads and formats stored fields directly on their UTF-8 bytes, so that long lists avoid decoding
 * text they can handle as it is. Each reader first checks for the common stored form and hands
 * other input to the slower text functions. Amounts are read by lerValor, then written by
 * acrescentarFormatado inside celulaValorDe. TextosRepetidos sits on top of these helpers and
 * caches their results by the field's bytes, with a separate map for each output form.
 */
#include "core/textobytes.h"

#include <QDate>
#include <iterator>
#include <limits>

#include "core/datas.h"

namespace finvora::bytes {


bool soAscii(QByteArrayView b)
{
    // The cast matters where char is signed: bytes from 0x80 up would be negative and pass as
    // ASCII.
    for (char ch : b)
        if (static_cast<unsigned char>(ch) >= 0x80)
            return false;
    return true;
}

// The field as the recordset gives it as text: NULL is a null text.
QString textoDe(QByteArrayView b)
{
    return b.isNull() ? QString() : QString::fromUtf8(b);
}

void acrescentar(QString &s, QByteArrayView b)
{
    // ASCII bytes mean the same in Latin-1 and UTF-8, so they are appended without a temporary
    // string; other bytes need real decoding.
    if (soAscii(b))
        s.append(QLatin1StringView(b.data(), b.size()));
    else
        s.append(textoDe(b));
}

// The field with one space after it.
QString comEspaco(QByteArrayView b)
{
    QString s;
    s.reserve(b.size() + 1);
    acrescentar(s, b);
    s.append(QLatin1Char(' '));
    return s;
}

// gravadaParaMostrada of the field: "yyyy/mm/dd" shown as "dd/mm/yyyy" when it is a date.
QString dataMostrada(QByteArrayView b)
{
    const auto digito = [&b](int i) { return b[i] >= '0' && b[i] <= '9'; };
    // The size is tested first, which keeps the fixed indexes that follow within the field.
    if (b.size() == 10 && b[4] == '/' && b[7] == '/' && digito(0) && digito(1) && digito(2) && digito(3)
        && digito(5) && digito(6) && digito(8) && digito(9)) {
        const auto n = [&b](int i) { return b[i] - '0'; };
        const int ano = n(0) * 1000 + n(1) * 100 + n(2) * 10 + n(3);
        const int mes = n(5) * 10 + n(6);
        const int dia = n(8) * 10 + n(9);
        // An impossible date such as "2024/02/30" is not rearranged here but left to
        // gravadaParaMostrada.
        if (ano >= 1000 && QDate::isValid(ano, mes, dia)) {
            QString s(10, Qt::Uninitialized);
            QChar *o = s.data();
            // Position i of the result takes byte ordem[i]: "2024/03/05" yields bytes 8 and 9
            // "05", then "/03/", then "2024". All ten positions must be filled, as the string
            // starts uninitialized.
            const int ordem[10] = {8, 9, 7, 5, 6, 4, 0, 1, 2, 3};
            for (int i = 0; i < 10; ++i)
                o[i] = QLatin1Char(b[ordem[i]]);
            return s;
        }
    }
    return gravadaParaMostrada(textoDe(b));
}

// Dinheiro::deTexto of the field; digits with "." and at most one "," are read on the bytes.
std::optional<Dinheiro> lerValor(QByteArrayView b)
{
    bool simples = !b.isEmpty();
    qsizetype virgula = -1;
    for (qsizetype i = 0; simples && i < b.size(); ++i) {
        const char ch = b[i];
        if (ch == ',') {
            if (virgula >= 0)
                return std::nullopt;  // two commas: not an amount
            virgula = i;
        } else if (!(ch == '.' || (ch >= '0' && ch <= '9'))) {
            // A minus, a blank or a currency sign ends the fast path, so the arithmetic below
            // handles no negative amounts.
            simples = false;
        }
    }
    if (!simples)
        return Dinheiro::deTexto(textoDe(b));
    // The whole part may reach 9223372036854. Testing after each digit stops the value long before
    // the next multiplication by ten, or the scaling by Escala, could overflow.
    constexpr qint64 limite = std::numeric_limits<qint64>::max() / 100;
    const qsizetype fimInteira = virgula >= 0 ? virgula : b.size();
    qint64 inteiro = 0;
    bool temInteira = false;
    for (qsizetype i = 0; i < fimInteira; ++i) {
        if (b[i] == '.')
            continue;  // groups thousands
        temInteira = true;
        inteiro = inteiro * 10 + (b[i] - '0');
        if (inteiro > limite / Dinheiro::Escala)
            return std::nullopt;
    }
    qint64 fracao = 0;
    int casas = 0;
    bool arredondarParaCima = false;
    for (qsizetype i = virgula + 1; virgula >= 0 && i < b.size(); ++i) {
        if (b[i] == '.')
            return std::nullopt;  // a point after the comma
        // Four decimals are kept and the fifth decides the rounding; later digits have no effect.
        // "0,12345" gives 1234 and rounds up to 1235.
        if (casas < 4) {
            fracao = fracao * 10 + (b[i] - '0');
            ++casas;
        } else if (casas == 4) {
            arredondarParaCima = b[i] - '0' >= 5;
            ++casas;
        }
    }
    // ",5" and "5," are amounts, while "," and "." alone are not.
    if (!temInteira && (virgula < 0 || virgula + 1 == b.size()))
        return std::nullopt;  // no digit at all
    // Pads missing decimals: in "1234,5" the 5 becomes 5000, for a raw value of 12345000.
    for (int i = std::min(casas, 4); i < 4; ++i)
        fracao *= 10;
    // Adding the rounding to the raw sum lets it carry into the whole part: "0,99995" becomes
    // 10000, which is 1,00.
    return Dinheiro::deBruto(inteiro * Dinheiro::Escala + fracao + (arredondarParaCima ? 1 : 0));
}

std::optional<Dinheiro> lerPago(QByteArrayView b)
{
    // The first byte that is not blank sends the whole field to lerValor; falling out of the loop
    // means nothing was paid.
    for (const char ch : b)
        if (!(ch == ' ' || (ch >= '\t' && ch <= '\r')))  // the blanks QString::trimmed drops
            return lerValor(b);
    return Dinheiro();
}

// Appends Dinheiro::formatar() of an amount ("1.234,56", "-5,00").
void acrescentarFormatado(QString &s, Dinheiro d)
{
    const qint64 centavos = d.arredondado().bruto() / (Dinheiro::Escala / 100);
    quint64 absoluto = centavos < 0 ? 0 - quint64(centavos) : quint64(centavos);
    // Filled from the end backwards, as digits come out lowest first. The longest result has 23
    // characters, which also fits the 24 reserved in celulaValorDe.
    char16_t b[40];
    int p = int(std::size(b));
    b[--p] = char16_t(u'0' + absoluto % 10);
    b[--p] = char16_t(u'0' + absoluto / 10 % 10);
    b[--p] = u',';
    absoluto /= 100;
    int grupo = 0;
    // Runs at least once, so 5 cents give "0,05"; a point is written only when another digit
    // follows a full group of three.
    do {
        if (grupo == 3) {
            b[--p] = u'.';
            grupo = 0;
        }
        b[--p] = char16_t(u'0' + absoluto % 10);
        absoluto /= 10;
        ++grupo;
    } while (absoluto > 0);
    if (centavos < 0)
        b[--p] = u'-';
    s.append(QStringView(b + p, qsizetype(std::size(b)) - p));
}

// celulaValor of the field, with the amount already read.
QString celulaValorDe(QByteArrayView moeda, const std::optional<Dinheiro> &valor, QByteArrayView texto)
{
    QString s;
    s.reserve(moeda.size() + 1 + (valor ? 24 : texto.size()));
    acrescentar(s, moeda);
    s.append(QLatin1Char(' '));
    if (valor)
        acrescentarFormatado(s, *valor);
    else
        acrescentar(s, texto);  // not an amount: kept as it is
    return s;
}

} // namespace finvora::bytes

namespace finvora {

// Looks the bytes up and calls fazer only on a miss. Once the table is full, known texts are still
// shared, but new ones are made again on each call.
template <class Fazer>
QString TextosRepetidos::repetido(Mapa &mapa, QByteArrayView b, Fazer fazer)
{
    // A list of unique texts (free descriptions) would only fill the table: it stops growing.
    constexpr size_t Limite = 4096;
    const std::string_view chave(b.data(), size_t(b.size()));
    // The transparent hash allows a search by view, so a hit builds no std::string; the returned
    // QString shares its buffer with the stored one.
    if (const auto i = mapa.find(chave); i != mapa.end())
        return i->second;
    QString t = fazer(b);
    // The key is copied because the view's bytes belong to the caller and may not outlive the row.
    if (mapa.size() < Limite)
        mapa.emplace(std::string(chave), t);
    return t;
}

QString TextosRepetidos::texto(QByteArrayView b)
{
    // NULL must leave before the lookup: it has the same key as an empty field and would receive
    // that field's text.
    if (b.isNull())
        return QString();
    if (m_comEspaco)
        return repetido(m_textos, b, [](QByteArrayView v) { return bytes::comEspaco(v); });
    return repetido(m_textos, b, [](QByteArrayView v) { return QString::fromUtf8(v); });
}

QString TextosRepetidos::data(QByteArrayView b)
{
    if (b.isNull())
        return bytes::dataMostrada(b);
    return repetido(m_datas, b, [](QByteArrayView v) { return bytes::dataMostrada(v); });
}

QString TextosRepetidos::comEspaco(QByteArrayView b)
{
    // Here NULL becomes one space, whereas texto() keeps it null even when blanks are on.
    if (b.isNull())
        return bytes::comEspaco(b);
    return repetido(m_espacados, b, [](QByteArrayView v) { return bytes::comEspaco(v); });
}

} // namespace finvora
