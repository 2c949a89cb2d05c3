// Holds the text rules (comparison, LIKE, upper and lower case, and the functions SQL sees) to the
// older rule kept in `antigas`: both must give the same result for fixed tables, every pair of
// early Latin code points, random texts and broken UTF-8. The comparison tests go through
// conferirPar, while textoAleatorio and vizinho build inputs from alfabeto with a generator seeded
// by a constant, so a failing round comes back on the next run. conferirPar fails with ASSERT,
// which leaves only that helper, so the long loops ask HasFatalFailure to stop at the first bad
// pair. The last two tests go through SQLite, first in memory and then with a file whose indexes
// were built under the old collation.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <set>

#include "foundation/conectarbd.h"
#include "platform/bd.h"
#include "platform/regrastexto.h"
#include "regrasantigas.h"

using namespace finvora;
namespace antigas = finvora::regrasantigas;

namespace {

// Comparisons promise only a sign, so -7 and -1 must count as the same answer. conferirPar uses
// the old rule's result without this step, so that one has to be -1, 0 or 1 already.
int sinal(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

QByteArray utf8(char32_t cp)
{
    // The explicit length 1 matters for code point 0: it gives a text of one zero byte, where a
    // zero-terminated reading would give an empty one.
    return QString::fromUcs4(&cp, 1).toUtf8();
}

// Makes failing texts readable in the log: printable ASCII stays, each other byte becomes \xHH, so
// "é" shows as \xC3\xA9 and broken UTF-8 stays visible byte by byte.
std::string mostrar(const QByteArray &b)
{
    std::string s;
    for (char c : b) {
        // Where char is signed, 0xC3 is a negative number and would print as FFFFFFC3 without this
        // cast.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F) {
            s += c;
        } else {
            char h[8];
            std::snprintf(h, sizeof h, "\\x%02X", u);
            s += h;
        }
    }
    return s;
}

/// Both new comparisons (bytes and text) against the old rule, both ways round.
void conferirPar(const QByteArray &a, const QByteArray &b)
{
    // One call to the old rule serves both directions: swapping the arguments must only flip the
    // sign.
    const int esperado = antigas::colacao(a, b);
    ASSERT_EQ(sinal(compararUtf8(a, b)), esperado) << mostrar(a) << " x " << mostrar(b);
    ASSERT_EQ(sinal(compararUtf8(b, a)), -esperado) << mostrar(b) << " x " << mostrar(a);
    // Decoding turns broken bytes into U+FFFD, so different byte strings can become the same text.
    // That is why the text comparison is measured against the old text rule and not against
    // `esperado`.
    const QString ta = QString::fromUtf8(a), tb = QString::fromUtf8(b);
    ASSERT_EQ(sinal(compararTexto(ta, tb)), antigas::compararTexto(ta, tb)) << mostrar(a) << " x " << mostrar(b);
}

/// The characters random texts are made of: ASCII, the Latin letters, combining accents,
/// folds that grow ("ß", "ﬁ", "ŉ"), Greek with its final sigma, Turkish dotted and dotless i,
/// Cyrillic, CJK, Hangul, letters above the surrogates and beyond the first plane, and the
/// rare marks that normalisation reorders.
const std::vector<char32_t> &alfabeto()
{
    // Built once, on the first call. The order of the entries is part of what a seed means: adding
    // or moving one changes every random text drawn afterwards.
    static const std::vector<char32_t> a = [] {
        std::vector<char32_t> v;
        // The loop over a literal also visits its terminating zero, which the test below drops.
        // The zero character enters once, on purpose, at the end of the last list.
        for (char32_t c : U"aAbBcCzZ09 _%-./,;'\"")
            if (c)
                v.push_back(c);
        // Every third code point is enough here, 64 of them from 0xC0 to 0x17D; the exhaustive
        // pair test covers the whole range.
        for (char32_t c = 0xC0; c <= 0x17F; c += 3)
            v.push_back(c);
        for (char32_t c : {0xE7, 0xC7, 0xDF, 0x1E9E, 0x149, 0xFB01, 0x130, 0x131, 0x3A3, 0x3C3, 0x3C2, 0x390, 0x1F80,
                           0x300, 0x301, 0x303, 0x327, 0x308, 0x345, 0x41F, 0x43F, 0x4E2D, 0xAC00, 0xD55C, 0xE000,
                           0xFF21, 0xFF41, 0xFFFD, 0x10400, 0x10428, 0x1F600, 0x1D165, 0x1D16E, 0x302E, 0x5D0, 0x627,
                           0x1E0C, 0x1EA0, 0x2126, 0x212B, 0x212A, 0x1C4, 0x1C5, 0x1C6, 0xFEFF, 0x0})
            v.push_back(c);
        return v;
    }();
    return a;
}

QByteArray textoAleatorio(std::mt19937 &g, int maximo)
{
    // Both distribution bounds are inclusive, hence the size minus one below. The length counts
    // code points and may be 0: with `maximo` 12 the result is anything from empty to 48 bytes of
    // UTF-8.
    const auto &a = alfabeto();
    std::uniform_int_distribution<int> tamanho(0, maximo), letra(0, int(a.size()) - 1);
    std::u32string s;
    for (int n = tamanho(g); n > 0; --n)
        s.push_back(a[size_t(letra(g))]);
    return QString::fromStdU32String(s).toUtf8();
}

/// A near neighbour: one character changed, added or dropped, or letter case flipped.
QByteArray vizinho(std::mt19937 &g, const QByteArray &base)
{
    // Edits are made in UTF-32 so that one step touches one whole character, never a single UTF-8
    // byte or half a surrogate pair.
    std::u32string s = QString::fromUtf8(base).toStdU32String();
    const auto &a = alfabeto();
    std::uniform_int_distribution<int> acao(0, 3), letra(0, int(a.size()) - 1);
    // An empty text would mean a division by zero. Position 0 still suits the insertion; the
    // change and the removal check for empty themselves and leave the text as it was.
    const size_t pos = s.empty() ? 0 : size_t(g() % s.size());
    switch (acao(g)) {
    case 0:
        if (!s.empty())
            s[pos] = a[size_t(letra(g))];
        break;
    case 1: s.insert(s.begin() + ptrdiff_t(pos), a[size_t(letra(g))]); break;
    case 2:
        if (!s.empty())
            s.erase(pos, 1);
        break;
    // Upper case may alter the length as well: "ß" becomes "SS".
    default: return QString::fromUtf8(base).toUpper().toUtf8();
    }
    return QString::fromStdU32String(s).toUtf8();
}

} // namespace

TEST(RegrasTexto, TabelaDeOrdem)
{
    // Plain, accented, letter case, "ç", "ß"-like folds, equal texts of different case, empty.
    // 2: whatever the old rule says (how far "ß" folds is the Unicode tables' choice).
    struct Caso { const char16_t *a, *b; int esperado; };
    // Letters weigh before accents: "maçã" comes after "maca" but before "macb", and "Ágata" falls
    // between "abacate" and "bola". Composed "é" and "e" plus a combining accent are not equal.
    // The last row fixes the order beyond the first plane: U+1F600 sorts before U+E000, as its
    // UTF-16 surrogate D83D does, although its code point is larger.
    const Caso casos[] = {
        {u"", u"", 0},                    {u"a", u"", 1},                   {u"", u"á", -1},
        {u"ana", u"ANA", 0},              {u"ação", u"AÇÃO", 0},            {u"CONCLUÍDO", u"Concluído", 0},
        {u"ação", u"acao", 1},            {u"acao", u"ação", -1},           {u"Ágata", u"abacate", 1},
        {u"Ágata", u"bola", -1},          {u"Zé", u"zÉ", 0},                {u"abc", u"abd", -1},
        {u"maçã", u"maca", 1},            {u"maçã", u"macb", -1},           {u"Çedilha", u"cedilha", 1},
        {u"straße", u"STRASSE", 2},       {u"straße", u"strasse", 2},       {u"ẞ", u"ss", 2},
        {u"ﬁm", u"fim", 2},               {u"Ωmega", u"ωMEGA", 0},          {u"ΣΑΣ", u"σας", 2},
        {u"é", u"e\u0301", 1},            {u"Fornecedor 12", u"fornecedor 13", -1},
        {u"ÉDIPO", u"edipo", 1},          {u"Ébano", u"ebanos", -1},        {u"a\U0001F600", u"a\uE000", -1},
    };
    for (const Caso &k : casos) {
        const QByteArray a = QString::fromUtf16(k.a).toUtf8(), b = QString::fromUtf16(k.b).toUtf8();
        if (k.esperado != 2) {
            EXPECT_EQ(sinal(compararUtf8(a, b)), k.esperado) << mostrar(a) << " x " << mostrar(b);
            EXPECT_EQ(sinal(compararUtf8(b, a)), -k.esperado) << mostrar(b) << " x " << mostrar(a);
        }
        // Runs for the rows marked 2 as well, so they are still held to the old rule, only without
        // a written answer.
        conferirPar(a, b);
    }
}

TEST(RegrasTexto, TodosOsParesLatinosComoAntes)
{
    // Every pair of Latin-1 and Latin Extended-A code points, alone and inside a word.
    std::vector<QByteArray> s;
    // 384 texts, so 147456 ordered pairs, each checked twice. The first is the zero character.
    for (char32_t c = 0; c <= 0x17F; ++c)
        s.push_back(utf8(c));
    for (const QByteArray &a : s)
        for (const QByteArray &b : s) {
            conferirPar(a, b);
            // The surrounding letters differ only in case, so the middle character must decide,
            // and a fold that grows has to stay in step with what follows it.
            conferirPar("Ca" + a + "xo", "ca" + b + "XO");
            if (::testing::Test::HasFatalFailure())
                return;
        }
}

TEST(RegrasTexto, TextosAleatoriosComoAntes)
{
    std::mt19937 g(20261218);
    for (int i = 0; i < 60000; ++i) {
        const QByteArray a = textoAleatorio(g, 12);
        // Two independent texts mostly differ at the first characters. The odd rounds compare a
        // text with its near neighbour, which makes the comparison walk a long shared beginning
        // before it decides.
        const QByteArray b = (i % 2) ? vizinho(g, a) : textoAleatorio(g, 12);
        conferirPar(a, b);
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

TEST(RegrasTexto, BytesInvalidosNaoQuebramEOrdenamSempreIgual)
{
    std::mt19937 g(17);
    std::uniform_int_distribution<int> byte(0, 255), tamanho(0, 8);
    // Cut-off sequences, a stray continuation byte, an encoded surrogate, an overlong form, a
    // value above U+10FFFF and a byte order mark. Some literals are split because a hex escape
    // swallows every hex digit after it: "\xC3a" would be read as one escape.
    std::vector<QByteArray> textos = {QByteArray("\xC3"), QByteArray("\xC3\x28"), QByteArray("\xED\xA0\x80"),
                                      QByteArray("\xC0\xAF"), QByteArray("\xF4\x90\x80\x80"), QByteArray("a\xFF"),
                                      QByteArray("\xEF\xBB\xBF" "abc"), QByteArray("\xE2\x82"), QByteArray("\x80"),
                                      // shared beginnings that end inside a character, or in a broken one
                                      QByteArray("\xC3" "a"), QByteArray("\xC3" "B"), QByteArray("\xC3\xA9"),
                                      QByteArray("\xE2\x82" "a"), QByteArray("\xE2\x82\xAC"), QByteArray("Jo\xC3\xA3o"),
                                      QByteArray("JO\xC3\x83O"), QByteArray("Jo\xC3\xA3" "b"), QByteArray("Jo\xC3")};
    for (int i = 0; i < 3000; ++i) {
        QByteArray b;
        // About half of the bytes become a, b or c and the rest come from the full range, so
        // broken sequences land beside letters that other texts are likely to share.
        for (int n = tamanho(g); n > 0; --n)
            b.append(char(byte(g) < 128 ? 'a' + byte(g) % 3 : byte(g)));
        textos.push_back(b);
    }
    // The 18 texts written by hand and the first three random ones, each against each.
    for (size_t i = 0; i < 21; ++i)
        for (size_t j = 0; j < 21; ++j)
            conferirPar(textos[i], textos[j]);
    // Writing `i + 1 < size` keeps the neighbour at i + 1 inside the list. Every round also
    // compares a text with itself, which must give 0, and with a well-formed one.
    for (size_t i = 0; i + 1 < textos.size(); ++i) {
        conferirPar(textos[i], textos[i + 1]);
        conferirPar(textos[i], textos[i]);
        conferirPar(textos[i], textoAleatorio(g, 4));
        if (::testing::Test::HasFatalFailure())
            return;
    }
    // A sort by the rule is a total order: the same texts sort the same from any start.
    auto menor = [](const QByteArray &a, const QByteArray &b) { return compararUtf8(a, b) < 0; };
    std::vector<QByteArray> x = textos, y = textos;
    std::shuffle(y.begin(), y.end(), g);
    std::stable_sort(x.begin(), x.end(), menor);
    std::stable_sort(y.begin(), y.end(), menor);
    // Compared by the rule and not byte by byte: texts that differ only in case are equal to it,
    // and a stable sort leaves them in the order each copy started with.
    for (size_t i = 0; i < x.size(); ++i)
        ASSERT_EQ(compararUtf8(x[i], y[i]), 0) << i;
    for (size_t i = 0; i + 1 < x.size(); ++i)
        ASSERT_LE(compararUtf8(x[i], x[i + 1]), 0) << i;
}

TEST(RegrasTexto, LikeComoAntes)
{
    struct Caso { const char16_t *texto, *padrao; char16_t escape; bool esperado; };
    // An escape of 0 means none. In the last row X is the escape, so "çX%" asks for the literal
    // text "ç%" and "ÇA" does not match; in the row before it, the doubled "!!" stands for one
    // plain "!".
    const Caso casos[] = {
        {u"Concluído", u"CONCLUÍDO", 0, true}, {u"Concluído", u"concl%", 0, true},
        {u"2026/12/17", u"2026/12/%", 0, true}, {u"2026/11/17", u"2026/12/%", 0, false},
        {u"ação", u"acao", 0, false},           {u"abc", u"a_c", 0, true},
        {u"abbc", u"a_c", 0, false},            {u"a_b", u"a\\_b", u'\\', true},
        {u"aXb", u"a\\_b", u'\\', false},       {u"50%", u"50\\%", u'\\', true},
        {u"500", u"50\\%", u'\\', false},       {u"", u"%", 0, true},
        {u"xyz", u"%y%", 0, true},              {u"xyz", u"%q%", 0, false},
        {u"mississippi", u"%iss%ppi", 0, true}, {u"Straße", u"STRAßE", 0, true},
        {u"ÁGUA", u"á%", 0, true},              {u"Água", u"_gua", 0, true},
        {u"a%b", u"a!%b", u'!', true},          {u"aXb", u"a!%b", u'!', false},
        {u"É!", u"é!!", u'!', true},            {u"ÇA", u"çX%", u'X', false},
    };
    for (const Caso &k : casos) {
        const QString t = QString::fromUtf16(k.texto), p = QString::fromUtf16(k.padrao);
        const QChar e = k.escape ? QChar(k.escape) : QChar();
        EXPECT_EQ(textoComo(t, p, e), k.esperado) << t.toStdString() << " LIKE " << p.toStdString();
        // The old rule answers the same table, which shows the written results are its own and not
        // new behaviour.
        EXPECT_EQ(antigas::textoComo(t, p, e), k.esperado) << t.toStdString() << " LIKE " << p.toStdString();
    }
    // Random texts against patterns cut from them.
    std::mt19937 g(5);
    for (int i = 0; i < 20000; ++i) {
        const QString t = QString::fromUtf8(textoAleatorio(g, 8));
        QString p = (i % 3) ? t : QString::fromUtf8(textoAleatorio(g, 4));
        // The empty check guards the modulo. The index counts UTF-16 units, so the replaced unit
        // may be half of a surrogate pair and the pattern may then hold a lone one.
        if (!p.isEmpty() && i % 2)
            p[qsizetype(g() % p.size())] = QLatin1Char(i % 4 ? '%' : '_');
        if (i % 5 == 0)
            p = p.toUpper();
        // "_" belongs to the random alphabet, so in every seventh round patterns can carry the
        // escape anywhere, even as their last character.
        const QChar e = (i % 7 == 0) ? QLatin1Char('_') : QChar();
        ASSERT_EQ(textoComo(t, p, e), antigas::textoComo(t, p, e)) << t.toStdString() << " LIKE " << p.toStdString();
    }
}

TEST(RegrasTexto, MaiusculasEMinusculasComoAntes)
{
    std::vector<QByteArray> textos = {"", "abc", "ÁGUA", "água", "straße", "ŉ", "İstanbul", "ΣΑΣ", "ﬁm",
                                      QByteArray("\xC3"), QByteArray("a\xFF" "b")};
    for (char32_t c = 0; c <= 0x17F; ++c)
        textos.push_back("x" + utf8(c) + "Y");
    std::mt19937 g(9);
    for (int i = 0; i < 20000; ++i)
        textos.push_back(textoAleatorio(g, 10));
    // One buffer serves all the calls and is never cleared here, so each function must replace its
    // content and not append to it.
    QByteArray r;
    for (const QByteArray &t : textos) {
        maiusculasUtf8(t, r);
        ASSERT_EQ(r, antigas::maiusculas(t)) << mostrar(t);
        minusculasUtf8(t, r);
        ASSERT_EQ(r, antigas::minusculas(t)) << mostrar(t);
    }
}

TEST(RegrasTexto, FuncoesDoBancoComoAntes)
{
    // The functions as SQL calls them: like() with two and three arguments, upper(), lower(),
    // NULL in, NULL out, and an escape of more than one character refused.
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    ASSERT_EQ(registrarRegrasTexto(db), SQLITE_OK);
    // Gives the first column of the first row as text, "NULL" for a null, or "erro: " and SQLite's
    // message. "?" is left when the query ends without a row.
    const auto valor = [db](const char *sql) {
        sqlite3_stmt *st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), SQLITE_OK) << sql;
        std::string r = "?";
        const int rc = sqlite3_step(st);
        // The text and the message are copied into `r` before the finalize below, because the
        // column's memory belongs to the statement.
        if (rc == SQLITE_ROW)
            r = sqlite3_column_type(st, 0) == SQLITE_NULL ? "NULL"
                                                          : reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
        else if (rc != SQLITE_DONE)
            r = std::string("erro: ") + sqlite3_errmsg(db);
        sqlite3_finalize(st);
        return r;
    };
    EXPECT_EQ(valor("SELECT 'Água' LIKE 'ág%'"), "1");
    EXPECT_EQ(valor("SELECT 'Agua' LIKE 'ág%'"), "0");
    // The doubled backslashes are C++ spelling; SQL receives a single one.
    EXPECT_EQ(valor("SELECT 'a_b' LIKE 'a\\_b' ESCAPE '\\'"), "1");
    EXPECT_EQ(valor("SELECT 'axb' LIKE 'a\\_b' ESCAPE '\\'"), "0");
    EXPECT_EQ(valor("SELECT NULL LIKE 'a'"), "NULL");
    EXPECT_EQ(valor("SELECT 'a' LIKE 'a' ESCAPE NULL"), "NULL");
    // A NULL escape gives NULL, but an escape that is not exactly one character, the empty one
    // included, is an error.
    EXPECT_EQ(valor("SELECT 'a' LIKE 'a' ESCAPE 'ab'"), "erro: ESCAPE expression must be a single character");
    EXPECT_EQ(valor("SELECT 'a' LIKE 'a' ESCAPE ''"), "erro: ESCAPE expression must be a single character");
    EXPECT_EQ(valor("SELECT upper('água ß')"), "ÁGUA SS");
    EXPECT_EQ(valor("SELECT lower('ÁGUA Ç')"), "água ç");
    EXPECT_EQ(valor("SELECT upper(NULL)"), "NULL");
    // A COLLATE written on one operand governs the whole comparison.
    EXPECT_EQ(valor("SELECT 'ação' = 'AÇÃO' COLLATE SEMCAIXA"), "1");
    EXPECT_EQ(valor("SELECT 'ação' = 'acao' COLLATE SEMCAIXA"), "0");
    // Works because `valor` finalizes each statement: sqlite3_close refuses a connection that
    // still has some open.
    sqlite3_close(db);
}

TEST(RegrasTexto, ArquivoOrdenadoPelaRegraAntigaPassaNaVerificacao)
{
    // A file whose indexes and unique names were ordered by the old rule stays whole under the
    // new one: every pair the indexes hold compares the same.
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("dados.fnvdb"));
    QString erro;
    ASSERT_TRUE(criarBancoDados(caminho, &erro)) << erro.toStdString();
    {
        auto c = Conexao::abrirArquivo(caminho, ChaveBanco::doPrograma());
        // Must come before the indexes and the rows, so that everything this connection sorts
        // under that collation follows the old rule.
        ASSERT_EQ(antigas::registrarColacao(c->handle()), SQLITE_OK);
        c->Execute(QStringLiteral("CREATE INDEX teste_fornecedor ON pagar (fornecedor)"));
        c->Execute(QStringLiteral("CREATE INDEX teste_descricao ON pagar (descricao, fornecedor)"));
        std::mt19937 g(3);
        Transacao t(*c);
        // Sorted by the old rule, so names it takes as equal count as one. Without this, a second
        // spelling differing only in case could break a unique name and stop the inserts.
        std::set<QString, bool (*)(const QString &, const QString &)> unicos(
            [](const QString &a, const QString &b) { return antigas::compararTexto(a, b) < 0; });
        for (int i = 0; i < 20000; ++i) {
            const QString a = QString::fromUtf8(textoAleatorio(g, 10));
            const QString b = QString::fromUtf8(vizinho(g, a.toUtf8()));
            c->Execute(QStringLiteral("INSERT INTO pagar (fornecedor, descricao) VALUES (?, ?)"), {a, b});
            if (!a.isEmpty() && unicos.insert(a).second) {
                c->Execute(QStringLiteral("INSERT INTO banco (banco) VALUES (?)"), {a});
                c->Execute(QStringLiteral("INSERT INTO pcontapagar (descricao) VALUES (?)"), {a});
            }
        }
        t.confirmar();
    }
    // A fresh connection, on which the old collation is not registered. The check looks rows up in
    // their indexes with the current rule, so a pair ordered differently could show up as a
    // missing entry.
    auto c = Conexao::abrirArquivo(caminho, ChaveBanco::doPrograma());
    EXPECT_EQ(c->escalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}
