/*
 * Checks status totals, period patterns, the building of display rows and the division of money.
 * TotaisEstatus sorts each row into pending or concluded by a chosen rule and sums its value. Rows
 * can arrive as text or as stored UTF-8 bytes, and the paired tests feed both paths the same data
 * and require equal rows, counts and sums. The text path serves as the reference for the byte
 * path, so a change of rule has to be made in both.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/linhalancamento.h"
#include "core/periodo.h"
#include "core/textobytes.h"
#include "core/totaisestatus.h"

using namespace finvora;

namespace {
struct Linha { const char16_t *estatus; const char16_t *valor; };

// Starts from empty totals on each call, so the same rows can be summed again under another rule.
TotaisEstatus somar(std::initializer_list<Linha> linhas, RegraEstatus regra)
{
    TotaisEstatus t;
    for (const auto &l : linhas)
        t.adicionar(QStringView(l.estatus), QString::fromUtf16(l.valor), regra);
    return t;
}
}

TEST(TotaisEstatus, CadaRegraSeparaPendentesEConcluidos)
{
    const std::initializer_list<Linha> linhas = {
        {u"Pendente", u"1.234,56"}, {u"pendente", u"50,00"}, {u"PENDENTE", u"1,00"},
        {u"Concluído", u"100,00"}, {u"CONCLUÍDO", u"2,00"}, {u"Concluido", u"7,00"},
        {u"", u"3,00"}, {u"Pendente", u"abc"}, {u"Concluído", u""}};

    // Under Exata only the exact "Pendente" is pending and all else is concluded, even an empty
    // status: 50 + 1 + 100 + 2 + 7 + 3 + 0 = 163,00. The row with "abc" still counts but adds
    // nothing.
    const auto exata = somar(linhas, RegraEstatus::Exata);
    EXPECT_EQ(exata.quantidade, 9);
    EXPECT_EQ(exata.qtdPendente, 2);
    EXPECT_EQ(exata.pendente.formatar(), u"1.234,56");
    EXPECT_EQ(exata.qtdConcluido, 7);
    EXPECT_EQ(exata.concluido.formatar(), u"163,00");
    EXPECT_EQ(exata.total.formatar(), u"1.397,56");

    // Ignoring case moves "pendente" and "PENDENTE" to the pending side: 1.234,56 + 50,00 + 1,00 =
    // 1.285,56. The other five rows remain concluded.
    const auto minusculas = somar(linhas, RegraEstatus::Minusculas);
    EXPECT_EQ(minusculas.qtdPendente, 4);
    EXPECT_EQ(minusculas.pendente.formatar(), u"1.285,56");
    EXPECT_EQ(minusculas.qtdConcluido, 5);

    // Here the concluded side must match as well, so the two counts add up to 7 while quantidade
    // and total still cover all 9 rows.
    const auto semCaixa = somar(linhas, RegraEstatus::SemCaixa);
    EXPECT_EQ(semCaixa.qtdPendente, 4);
    EXPECT_EQ(semCaixa.qtdConcluido, 3);  // "Concluido" and "" count in neither
    EXPECT_EQ(semCaixa.concluido.formatar(), u"102,00");
    EXPECT_EQ(semCaixa.quantidade, 9);
    EXPECT_EQ(semCaixa.total.formatar(), u"1.397,56");
}

TEST(TotaisEstatus, BytesGuardadosSomamComoOTexto)
{
    // Rows read as stored bytes (NULL as a null view) must count and sum as their texts do.
    const char *estatus[] = {"Pendente", "pendente", "PENDENTE", "Concluído", "CONCLUÍDO", "concluído",
                             "Concluido", "Pendente ", "", nullptr, "Pend\xffnte"};
    const char *valores[] = {"1.234,56", "0,005", "-5,00", " 7,00", "R$ 10,00", "1,2,3", "abc", "", nullptr,
                             "12345678901234,00"};
    // Each of the 11 statuses meets each of the 10 values, 110 rows under every rule. They include
    // bytes that are not valid UTF-8, malformed amounts and amounts below a centavo.
    for (RegraEstatus regra : {RegraEstatus::Exata, RegraEstatus::Minusculas, RegraEstatus::SemCaixa}) {
        TotaisEstatus texto, bytes;
        for (const char *e : estatus) {
            for (const char *v : valores) {
                // A null pointer gives a null view, while "" gives an empty view that is not null;
                // both kinds must match their text counterparts.
                const QByteArrayView be = e ? QByteArrayView(e, qsizetype(strlen(e))) : QByteArrayView();
                const QByteArrayView bv = v ? QByteArrayView(v, qsizetype(strlen(v))) : QByteArrayView();
                // The call returns the side it put the row on, so a wrong choice shows up at the
                // row itself and not just in the sums.
                const auto s = bytes.adicionarUtf8(be, bv, regra);
                EXPECT_EQ(s, TotaisEstatus::situacao(e ? QString::fromUtf8(e) : QString(), regra)) << e;
                EXPECT_EQ(valorAoCentavoUtf8(bv), valorAoCentavo(v ? QString::fromUtf8(v) : QString())) << v;
                texto.adicionar(e ? QString::fromUtf8(e) : QString(), v ? QString::fromUtf8(v) : QString(), regra);
            }
        }
        EXPECT_EQ(bytes.quantidade, texto.quantidade);
        EXPECT_EQ(bytes.qtdPendente, texto.qtdPendente);
        EXPECT_EQ(bytes.qtdConcluido, texto.qtdConcluido);
        EXPECT_EQ(bytes.total, texto.total);
        EXPECT_EQ(bytes.pendente, texto.pendente);
        EXPECT_EQ(bytes.concluido, texto.concluido);
    }
}

TEST(TotaisEstatus, ValoresAoCentavoETextosDosRelatorios)
{
    TotaisEstatus t;
    t.adicionar(u"Pendente", QStringLiteral("0,005"), RegraEstatus::Exata);
    t.adicionar(u"Pendente", QStringLiteral("0,005"), RegraEstatus::Exata);
    // Each value is rounded to the centavo before it is added: 0,01 + 0,01. Adding first would
    // give 0,01 in all.
    EXPECT_EQ(t.pendente.formatar(), u"0,02");
    EXPECT_EQ(TotaisEstatus::figura(3, Dinheiro::deCentavos(15000)), u"3 (R$ 150,00)");
    EXPECT_EQ(TotaisEstatus::cadastros(1000), u"1000 cadastros");

    TotaisEstatus a, b;
    a.adicionar(u"Pendente", QStringLiteral("110,00"), RegraEstatus::Minusculas);
    // Subtraction may go below zero, in the count as in the sums: 0 - 1 rows gives -1.
    const auto d = b - a;
    EXPECT_EQ(d.quantidade, -1);
    EXPECT_EQ(d.total.formatarMoedaComSinal(), u"-R$ 110,00");
    EXPECT_EQ(Dinheiro::deCentavos(123450).formatarMoedaComSinal(), u"R$ 1.234,50");
    EXPECT_EQ(Dinheiro().formatarMoedaComSinal(), u"R$ 0,00");
}

TEST(PeriodoCorrente, PadroesNomesEDirecao)
{
    const QDate hoje(2024, 3, 5);
    EXPECT_EQ(padraoPeriodo(PeriodoCorrente::Dia, hoje), u"2024/03/05");
    // The month pattern closes with a slash before its "%", while padraoMesAno leaves that slash
    // out; the day pattern has no "%" at all.
    EXPECT_EQ(padraoPeriodo(PeriodoCorrente::Mes, hoje), u"%2024/03/%");
    EXPECT_EQ(padraoPeriodo(PeriodoCorrente::Ano, hoje), u"%2024%");
    EXPECT_EQ(padraoMesAno(2024, 3), u"%2024/03%");
    EXPECT_EQ(nomeMesMinusculo(3), u"março");
    // Case is ignored but accents are not: "MARÇO" is 3, while "Marco" gives 0, the answer for no
    // month.
    EXPECT_EQ(mesDeNome(QStringLiteral("MARÇO")), 3);
    EXPECT_EQ(mesDeNome(QStringLiteral("Dezembro")), 12);
    EXPECT_EQ(mesDeNome(QStringLiteral("Marco")), 0);
    EXPECT_EQ(direcaoDeOrdem(QStringLiteral("desc ")), Direcao::Desc);
    EXPECT_EQ(direcaoDeOrdem(QStringLiteral("x")), Direcao::Asc);
    // The whole text has to be the direction, apart from case and outer blanks. One that merely
    // starts with DESC falls back to Asc.
    EXPECT_EQ(direcaoDeOrdem(QStringLiteral("DESC; DROP TABLE pagar")), Direcao::Asc);
}

TEST(LinhaLancamento, TresRegrasDeBrancos)
{
    CamposLinha c{QStringLiteral("2024/02/29"), QStringLiteral("Luz"), QStringLiteral("12 "),
                  QStringLiteral("Cemig"), QStringLiteral("2024/03/10"), QStringLiteral("R$"),
                  QStringLiteral("1234,5"), QStringLiteral("Pendente"), QStringLiteral("Caixa"), QString()};
    // Ten fields become nine columns because currency and amount are joined into one. Under Nenhum
    // the blank already in "12 " stays and the null last field stays null.
    EXPECT_EQ(linhaLancamento(c, BrancosLinha::Nenhum),
              (QStringList{u"29/02/2024"_qs, u"Luz"_qs, u"12 "_qs, u"Cemig"_qs, u"10/03/2024"_qs,
                           u"R$ 1.234,50"_qs, u"Pendente"_qs, u"Caixa"_qs, QString()}));
    const auto sub = linhaLancamento(c, BrancosLinha::SubItens);
    EXPECT_EQ(sub.first(), u"29/02/2024");
    EXPECT_EQ(sub[1], u"Luz ");
    EXPECT_EQ(sub[8], u" ");
    const auto todos = linhaLancamento(c, BrancosLinha::Todos);
    EXPECT_EQ(todos.first(), u"29/02/2024 ");
    EXPECT_EQ(todos[5], u"R$ 1.234,50 ");
}

// The row built from the stored bytes is the row built from the same fields as text, in every
// blank rule, with or without texts shared between rows, NULL fields included; so are the totals.
TEST(LinhaLancamento, PorBytesIgualAPorTexto)
{
    // Stands for a NULL field, kept apart from de(""), which is present but empty.
    std::optional<QByteArray> nulo;
    const auto de = [](const char *t) { return std::optional<QByteArray>(QByteArray(t)); };
    const std::vector<std::optional<QByteArray>> textos{de("Luz"), de("ação"), de(""), nulo, de("Nº 5 ")};
    const std::vector<std::optional<QByteArray>> datas{de("2024/02/29"), de("2024/02/30"), de(""), nulo, de("abc")};
    // "1,23455" and "1,23454" lie on either side of the half at the fourth decimal, and "-0,005"
    // is a negative half centavo.
    const std::vector<std::optional<QByteArray>> valores{de("1234,5"), de("1,23455"), de("1,23454"), de("-0,005"),
                                                         de(""),       nulo,          de("abc"),     de("1.000")};
    const std::vector<std::optional<QByteArray>> moedas{de("R$"), nulo, de("€")};
    const std::vector<std::optional<QByteArray>> estatus{de("Pendente"), de("pendente"), de("Concluído"), nulo};
    const auto texto = [](const std::optional<QByteArray> &b) { return b ? QString::fromUtf8(*b) : QString(); };
    // The view borrows the bytes, so what it is given must outlive the row; the vectors above live
    // for the whole test.
    const auto vista = [](const std::optional<QByteArray> &b) { return b ? QByteArrayView(*b) : QByteArrayView(); };

    for (BrancosLinha brancos : {BrancosLinha::Nenhum, BrancosLinha::SubItens, BrancosLinha::Todos}) {
        // Made anew for each rule and then shared by its 200 rows, so that later rows meet texts
        // already kept, while nothing kept under one rule reaches the next.
        TextosRepetidos repetidos(brancos != BrancosLinha::Nenhum);
        TotaisEstatus porTexto, porBytes, compartilhados;
        for (size_t k = 0; k < 200; ++k) {
            // The reference return type matters: returning by value would leave vista pointing
            // into a temporary that is gone once b is built.
            const auto &t = [&](size_t d) -> const std::optional<QByteArray> & { return textos[(k + d) % textos.size()]; };
            const auto &data = datas[k % datas.size()], &venc = datas[(k + 2) % datas.size()];
            const auto &valor = valores[k % valores.size()], &moeda = moedas[(k / 3) % moedas.size()];
            // Dividing k by 5 makes the status change more slowly than the value, so every value
            // meets every status within 40 rows.
            const auto &est = estatus[(k / 5) % estatus.size()];
            const CamposLinha c{texto(data), texto(t(0)), texto(t(1)), texto(t(2)), texto(venc),
                                texto(moeda), texto(valor), texto(est), texto(t(3)), texto(t(4))};
            const BytesLinha b{vista(data), vista(t(0)), vista(t(1)), vista(t(2)), vista(venc),
                               vista(moeda), vista(valor), vista(est), vista(t(3)), vista(t(4))};
            const QStringList esperada = linhaLancamento(c, brancos);
            // The text overload takes no totals, so the row is added by hand here; the byte
            // overload adds it while building the row.
            porTexto.adicionar(c.estatus, valorAoCentavo(c.valor), RegraEstatus::Exata);
            const QStringList a = linhaLancamento(b, brancos, porBytes);
            const QStringList r = linhaLancamento(b, brancos, compartilhados, &repetidos);
            EXPECT_EQ(a, esperada) << "linha " << k << " regra " << int(brancos);
            EXPECT_EQ(r, esperada) << "linha " << k << " regra " << int(brancos);
            for (qsizetype i = 0; i < esperada.size() && i < r.size(); ++i) {
                // QString treats null and empty as equal, so the list comparison above cannot tell
                // them apart and nullness is compared on its own.
                EXPECT_EQ(a[i].isNull(), esperada[i].isNull()) << "linha " << k << " coluna " << i;
                EXPECT_EQ(r[i].isNull(), esperada[i].isNull()) << "linha " << k << " coluna " << i;
            }
        }
        for (const TotaisEstatus *o : {&porBytes, &compartilhados}) {
            EXPECT_EQ(o->quantidade, porTexto.quantidade);
            EXPECT_EQ(o->qtdPendente, porTexto.qtdPendente);
            EXPECT_EQ(o->total, porTexto.total);
            EXPECT_EQ(o->pendente, porTexto.pendente);
            EXPECT_EQ(o->concluido, porTexto.concluido);
        }
    }
}

TEST(Dinheiro, DivisaoArredondaAoDecimoMilesimo)
{
    // 1.000,00 is 10000000 raw units, and a 31st of that is 322580,6, which rounds up to 322581.
    EXPECT_EQ(Dinheiro::deCentavos(100000).divididoPor(31).bruto(), 322581);  // 32,258064… -> 32,2581
    EXPECT_EQ(Dinheiro::deCentavos(100000).divididoPor(31).formatar(), u"32,26");
    // Halves go away from zero on both sides: 2,5 becomes 3 and -2,5 becomes -3.
    EXPECT_EQ(Dinheiro::deBruto(5).divididoPor(2).bruto(), 3);
    EXPECT_EQ(Dinheiro::deBruto(-5).divididoPor(2).bruto(), -3);
    // A zero divisor gives zero instead of a division fault.
    EXPECT_EQ(Dinheiro::deBruto(7).divididoPor(0).bruto(), 0);
}
