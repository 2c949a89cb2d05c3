#pragma once
#include <QString>
#include <QtGlobal>
#include <compare>
#include <optional>

namespace finvora {

/// An amount of money in fixed point: ten-thousandths of the unit, never a double.
class Dinheiro
{
public:
    static constexpr qint64 Escala = 10000;

    constexpr Dinheiro() = default;
    static constexpr Dinheiro deBruto(qint64 decimosMilesimos) { Dinheiro d; d.m_bruto = decimosMilesimos; return d; }
    static constexpr Dinheiro deCentavos(qint64 centavos) { return deBruto(centavos * 100); }

    /// Reads an amount written in Brazilian form ("1.234,56", "1234,5", "-5,00", "R$ 10,00").
    /// Empty or non-numeric text gives nothing.
    static std::optional<Dinheiro> deTexto(const QString &texto);
    /// As deTexto, with zero for text that is not an amount (the stored rows' rule when summing).
    static Dinheiro deTextoOuZero(const QString &texto) { return deTexto(texto).value_or(Dinheiro()); }

    constexpr qint64 bruto() const { return m_bruto; }
    /// Rounded to cents, halves away from zero.
    Dinheiro arredondado() const;
    /// "##,##0.00": "1.234,56", "0,00", "-5,00".
    QString formatar() const;
    /// The stored form of an amount: "##,##0.00", zero as "0,00" as the dialogs write it. Older
    /// rows may hold "00,00"; every reader takes both.
    QString formatarGravado() const;
    /// "R$ 1.234,56" (or another currency sign).
    QString formatarMoeda(const QString &simbolo = QStringLiteral("R$")) const;
    /// "R$ 1.234,56", with the minus before the sign: "-R$ 110,00" (the comparisons' money text).
    QString formatarMoedaComSinal() const;
    /// Plain decimal with the given places and comma ("366,6667"), no grouping.
    QString formatarDecimal(int casas) const;

    constexpr Dinheiro operator+(Dinheiro o) const { return deBruto(m_bruto + o.m_bruto); }
    constexpr Dinheiro operator-(Dinheiro o) const { return deBruto(m_bruto - o.m_bruto); }
    constexpr Dinheiro operator-() const { return deBruto(-m_bruto); }
    constexpr Dinheiro &operator+=(Dinheiro o) { m_bruto += o.m_bruto; return *this; }
    constexpr Dinheiro &operator-=(Dinheiro o) { m_bruto -= o.m_bruto; return *this; }
    constexpr Dinheiro operator*(qint64 n) const { return deBruto(m_bruto * n); }
    /// Divided by `n`, to the nearest ten-thousandth, halves away from zero; zero when `n` is 0.
    Dinheiro divididoPor(qint64 n) const;
    constexpr auto operator<=>(const Dinheiro &) const = default;
    constexpr bool ehZero() const { return m_bruto == 0; }

private:
    qint64 m_bruto = 0;
};

/// Reformats a typed amount as "##,##0.00"; text that is not an amount is returned as it is.
QString formatarValor(const QString &texto);

} // namespace finvora
