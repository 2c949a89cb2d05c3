#include "platform/regrastexto.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QList>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

namespace finvora {

namespace {

// ---------------------------------------------------------------------------------------------
// The rules on decoded text. They define the order; everything below gives the same results
// without decoding, folding or normalising whole texts. They still serve texts that the fast
// paths cannot read exactly (bytes that are not valid UTF-8, the rare characters that
// normalisation reorders).

// Letters without their accents, for the first level of the order.
QString semAcentos(const QString &s)
{
    const QString d = s.normalized(QString::NormalizationForm_D);
    QString r;
    r.reserve(d.size());
    for (QChar c : d)
        if (c.category() != QChar::Mark_NonSpacing)
            r.append(c);
    return r;
}

int sinal(int v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

bool ascii(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

int compararDecodificado(const QString &a, const QString &b)
{
    if (ascii(a) && ascii(b))
        return sinal(QString::compare(a, b, Qt::CaseInsensitive));
    const QString fa = a.toCaseFolded(), fb = b.toCaseFolded();
    if (fa == fb)
        return 0;
    const int r = sinal(QString::compare(semAcentos(fa), semAcentos(fb), Qt::CaseSensitive));
    if (r != 0)
        return r;
    return sinal(QString::compare(fa, fb, Qt::CaseSensitive));
}

bool comoCodigos(const char32_t *t, qsizetype nt, const char32_t *p, qsizetype np, char32_t esc)
{
    qsizetype ti = 0, pi = 0;
    qsizetype estrelaP = -1, estrelaT = 0;
    while (ti < nt) {
        if (pi < np) {
            const char32_t c = p[pi];
            if (c == esc && pi + 1 < np) {
                if (p[pi + 1] == t[ti]) {
                    pi += 2;
                    ++ti;
                    continue;
                }
            } else if (c == U'%') {
                estrelaP = pi++;
                estrelaT = ti;
                continue;
            } else if (c == U'_' || c == t[ti]) {
                ++pi;
                ++ti;
                continue;
            }
        }
        if (estrelaP < 0)
            return false;
        pi = estrelaP + 1;
        ti = ++estrelaT;
    }
    while (pi < np && p[pi] == U'%')
        ++pi;
    return pi == np;
}

constexpr char32_t SemEscape = 0xFFFFFFFFu;

bool comoDecodificado(const QString &texto, const QString &padrao, char32_t esc)
{
    // Compare code points with letter case folded.
    const QList<uint> t = texto.toCaseFolded().toUcs4();
    const QList<uint> p = padrao.toCaseFolded().toUcs4();
    return comoCodigos(reinterpret_cast<const char32_t *>(t.constData()), t.size(),
                       reinterpret_cast<const char32_t *>(p.constData()), p.size(), esc);
}

char32_t escapeDobrado(QChar escape)
{
    return escape.isNull() ? SemEscape : char32_t(QString(escape).toCaseFolded().toUcs4().value(0));
}

// ---------------------------------------------------------------------------------------------
// One table entry per code point: what the rules above make of it alone. Folding and letter
// case work character by character, and so does taking the accents off, except for the few
// characters whose decomposition holds a mark that normalisation may move past another kept
// one; those are marked and sent to the decoded path. The entries are taken from the rules
// themselves, a block of 256 code points at a time as texts first need them, so the two
// paths agree by construction.

constexpr int MaxDobra = 3, MaxBase = 4, MaxCaixa = 3;

enum : quint8 {
    DobraLonga = 1,   // folding gives more than MaxDobra code points
    BaseComplexa = 2, // the accents cannot be taken off character by character
    MaiusculaLonga = 4,
    MinusculaLonga = 8,
    Invalido = 16,  // not a character the decoder gives back as itself
};

struct Entrada
{
    quint8 nDobra = 0, nBase = 0, nMaiuscula = 0, nMinuscula = 0, marcas = 0;
    char32_t dobra[MaxDobra];
    char32_t base[MaxBase];
    char32_t maiuscula[MaxCaixa];
    char32_t minuscula[MaxCaixa];
};

struct Bloco
{
    Entrada e[256];
};

constexpr int NumBlocos = 0x110000 / 256;

std::atomic<const Bloco *> &bloco(int i)
{
    static std::atomic<const Bloco *> blocos[NumBlocos] = {};
    return blocos[i];
}

int codificarUtf8(char32_t cp, char *o)
{
    if (cp < 0x80) {
        o[0] = char(cp);
        return 1;
    }
    if (cp < 0x800) {
        o[0] = char(0xC0 | (cp >> 6));
        o[1] = char(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        o[0] = char(0xE0 | (cp >> 12));
        o[1] = char(0x80 | ((cp >> 6) & 0x3F));
        o[2] = char(0x80 | (cp & 0x3F));
        return 3;
    }
    o[0] = char(0xF0 | (cp >> 18));
    o[1] = char(0x80 | ((cp >> 12) & 0x3F));
    o[2] = char(0x80 | ((cp >> 6) & 0x3F));
    o[3] = char(0x80 | (cp & 0x3F));
    return 4;
}

template <int N>
bool copiar(const QString &s, char32_t (&destino)[N], quint8 &n)
{
    const QList<uint> u = s.toUcs4();
    if (u.size() > N)
        return false;
    n = quint8(u.size());
    for (qsizetype i = 0; i < u.size(); ++i)
        destino[i] = u[i];
    return true;
}

void preencherEntrada(char32_t cp, Entrada &e)
{
    if (cp >= 0xD800 && cp <= 0xDFFF) {
        e.marcas = Invalido;
        return;
    }
    // Through the decoder, as the texts of the data file come.
    char u[4];
    const QString s = QString::fromUtf8(u, codificarUtf8(cp, u));
    if (s.toUcs4() != QList<uint>{uint(cp)}) {
        e.marcas = Invalido;  // the decoder does not give this one back as itself (a byte order mark)
        return;
    }
    const QString dobrada = s.toCaseFolded();
    if (!copiar(dobrada, e.dobra, e.nDobra))
        e.marcas |= DobraLonga;
    if (!copiar(semAcentos(dobrada), e.base, e.nBase))
        e.marcas |= BaseComplexa;
    // A mark that stays (not a non-spacing one) but has a combining class could be reordered
    // against its neighbours by normalisation of the whole text.
    for (QChar c : dobrada.normalized(QString::NormalizationForm_D))
        if (c.combiningClass() != 0 && c.category() != QChar::Mark_NonSpacing)
            e.marcas |= BaseComplexa;
    if (!copiar(s.toUpper(), e.maiuscula, e.nMaiuscula))
        e.marcas |= MaiusculaLonga;
    if (!copiar(s.toLower(), e.minuscula, e.nMinuscula))
        e.marcas |= MinusculaLonga;
}

const Bloco *montarBloco(int i)
{
    auto novo = std::make_unique<Bloco>();
    for (int k = 0; k < 256; ++k)
        preencherEntrada(char32_t(i * 256 + k), novo->e[k]);
    const Bloco *esperado = nullptr;
    if (bloco(i).compare_exchange_strong(esperado, novo.get(), std::memory_order_acq_rel))
        return novo.release();  // kept for the life of the process
    return esperado;            // another thread made it first
}

// The Latin letters Portuguese and its neighbours use are ready before the first comparison.
const bool latinoPronto = [] {
    for (int i = 0; i < 3; ++i)
        montarBloco(i);
    return true;
}();

inline const Entrada &entrada(char32_t cp)
{
    const int i = int(cp >> 8);
    const Bloco *b = bloco(i).load(std::memory_order_acquire);
    if (!b)
        b = montarBloco(i);
    return b->e[cp & 0xFF];
}

// The place of a code point in the order of UTF-16 code units, the order the rules compare in:
// the characters above the surrogates come after those written as surrogate pairs.
inline qint32 chave(char32_t cp)
{
    return cp >= 0xE000 && cp < 0x10000 ? qint32(cp + 0x110000) : qint32(cp);
}

// ---------------------------------------------------------------------------------------------
// Readers of code points: the next one, Fim at the end, Ruim for what only the decoder reads.

constexpr qint32 Fim = -1, Ruim = -2;

struct FonteUtf8
{
    const unsigned char *p, *fim;

    qint32 proximo()
    {
        if (p >= fim)
            return Fim;
        const unsigned c = *p;
        if (c < 0x80) {
            ++p;
            return qint32(c);
        }
        const qsizetype resta = fim - p;
        const auto cont = [this](int i) { return (p[i] & 0xC0) == 0x80; };
        if (c >= 0xC2 && c <= 0xDF) {
            if (resta < 2 || !cont(1))
                return Ruim;
            const qint32 r = qint32(((c & 0x1F) << 6) | (p[1] & 0x3F));
            p += 2;
            return r;
        }
        if (c >= 0xE0 && c <= 0xEF) {
            if (resta < 3 || !cont(1) || !cont(2))
                return Ruim;
            if ((c == 0xE0 && p[1] < 0xA0) || (c == 0xED && p[1] > 0x9F))
                return Ruim;  // overlong, or a surrogate
            const qint32 r = qint32(((c & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F));
            p += 3;
            return r;
        }
        if (c >= 0xF0 && c <= 0xF4) {
            if (resta < 4 || !cont(1) || !cont(2) || !cont(3))
                return Ruim;
            if ((c == 0xF0 && p[1] < 0x90) || (c == 0xF4 && p[1] > 0x8F))
                return Ruim;
            const qint32 r = qint32(((c & 0x07) << 18) | ((p[1] & 0x3F) << 12) | ((p[2] & 0x3F) << 6) | (p[3] & 0x3F));
            p += 4;
            return r;
        }
        return Ruim;
    }
};

struct FonteUtf16
{
    const char16_t *p, *fim;

    qint32 proximo()
    {
        if (p >= fim)
            return Fim;
        const char16_t c = *p;
        if (c < 0xD800 || c > 0xDFFF) {
            ++p;
            return qint32(c);
        }
        if (c > 0xDBFF || fim - p < 2 || p[1] < 0xDC00 || p[1] > 0xDFFF)
            return Ruim;  // a lone surrogate
        const qint32 r = qint32(0x10000 + ((c - 0xD800) << 10) + (p[1] - 0xDC00));
        p += 2;
        return r;
    }
};

// The keys of one level of the order: the base letters (level 1) or the folded text (level 2).
template <class Fonte, bool Base>
struct Nivel
{
    Fonte fonte;
    const char32_t *pendente = nullptr;
    int nPendente = 0;

    qint32 proximo()
    {
        while (nPendente == 0) {
            const qint32 cp = fonte.proximo();
            if (cp < 0)
                return cp;
            if (cp < 0x80) {
                // ASCII: folded to lower case, the same letter on both levels.
                return cp >= 'A' && cp <= 'Z' ? cp + ('a' - 'A') : cp;
            }
            const Entrada &e = entrada(char32_t(cp));
            if (e.marcas & (Invalido | DobraLonga | BaseComplexa))
                return Ruim;
            pendente = Base ? e.base : e.dobra;
            nPendente = Base ? e.nBase : e.nDobra;
        }
        --nPendente;
        return chave(*pendente++);
    }
};

// 0 when both levels are equal, Ruim when the decoded path must decide.
template <class Fonte, bool Base>
int compararNivel(Fonte a, Fonte b)
{
    Nivel<Fonte, Base> x{a}, y{b};
    for (;;) {
        const qint32 u = x.proximo(), v = y.proximo();
        if (u == Ruim || v == Ruim)
            return Ruim;
        if (u != v)
            return u < v ? -1 : 1;  // Fim (-1) comes before every key: the shorter text first
        if (u == Fim)
            return 0;
    }
}

template <class Fonte>
int compararFontes(Fonte a, Fonte b)
{
    const int r = compararNivel<Fonte, true>(a, b);
    if (r != 0)
        return r;
    return compararNivel<Fonte, false>(a, b);
}

inline unsigned char minuscula(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// ---------------------------------------------------------------------------------------------
// Code points kept in place for short texts, on the heap only for long ones.

class Codigos
{
public:
    void acrescentar(const char32_t *c, int n)
    {
        if (m_n + n > qsizetype(m_local.size()) && m_heap.empty())
            m_heap.assign(m_local.begin(), m_local.begin() + m_n);
        if (!m_heap.empty() || m_n + n > qsizetype(m_local.size())) {
            m_heap.insert(m_heap.end(), c, c + n);
        } else {
            std::copy(c, c + n, m_local.begin() + m_n);
        }
        m_n += n;
    }
    const char32_t *dados() const { return m_heap.empty() ? m_local.data() : m_heap.data(); }
    qsizetype tamanho() const { return m_n; }

private:
    std::array<char32_t, 256> m_local;
    std::vector<char32_t> m_heap;
    qsizetype m_n = 0;
};

// The folded code points of a text; false when only the decoder reads it.
template <class Fonte>
bool dobrar(Fonte f, Codigos &saida)
{
    for (;;) {
        const qint32 cp = f.proximo();
        if (cp == Fim)
            return true;
        if (cp == Ruim)
            return false;
        if (cp < 0x80) {
            const char32_t c = minuscula(static_cast<unsigned char>(cp));
            saida.acrescentar(&c, 1);
            continue;
        }
        const Entrada &e = entrada(char32_t(cp));
        if (e.marcas & (Invalido | DobraLonga))
            return false;
        saida.acrescentar(e.dobra, e.nDobra);
    }
}

FonteUtf8 fonte(QByteArrayView b)
{
    const auto *p = reinterpret_cast<const unsigned char *>(b.data());
    return {p, p + b.size()};
}

FonteUtf16 fonte(const QString &s)
{
    const auto *p = reinterpret_cast<const char16_t *>(s.constData());
    return {p, p + s.size()};
}

// ---------------------------------------------------------------------------------------------
// Letter case into UTF-8 bytes.

class Bytes
{
public:
    void acrescentar(const char *c, qsizetype n)
    {
        if (m_n + n > qsizetype(m_local.size()) && m_heap.empty())
            m_heap.assign(m_local.begin(), m_local.begin() + m_n);
        if (!m_heap.empty() || m_n + n > qsizetype(m_local.size()))
            m_heap.insert(m_heap.end(), c, c + n);
        else
            std::memcpy(m_local.data() + m_n, c, size_t(n));
        m_n += n;
    }
    const char *dados() const { return m_heap.empty() ? m_local.data() : m_heap.data(); }
    qsizetype tamanho() const { return m_n; }

private:
    std::array<char, 512> m_local;
    std::vector<char> m_heap;
    qsizetype m_n = 0;
};

// The text in upper (lower) case; false when only the decoder reads it.
bool mudarCaixa(QByteArrayView texto, bool maiusculas, Bytes &saida)
{
    FonteUtf8 f = fonte(texto);
    for (;;) {
        const unsigned char *inicio = f.p;
        const qint32 cp = f.proximo();
        if (cp == Fim)
            return true;
        if (cp == Ruim)
            return false;
        if (cp < 0x80) {
            char c = char(cp);
            if (maiusculas && c >= 'a' && c <= 'z')
                c = char(c - ('a' - 'A'));
            else if (!maiusculas && c >= 'A' && c <= 'Z')
                c = char(c + ('a' - 'A'));
            saida.acrescentar(&c, 1);
            continue;
        }
        const Entrada &e = entrada(char32_t(cp));
        if (e.marcas & (Invalido | (maiusculas ? MaiusculaLonga : MinusculaLonga)))
            return false;
        const char32_t *r = maiusculas ? e.maiuscula : e.minuscula;
        const int n = maiusculas ? e.nMaiuscula : e.nMinuscula;
        if (n == 1 && r[0] == char32_t(cp)) {
            saida.acrescentar(reinterpret_cast<const char *>(inicio), f.p - inicio);
            continue;
        }
        for (int i = 0; i < n; ++i) {
            char u[4];
            saida.acrescentar(u, codificarUtf8(r[i], u));
        }
    }
}

void mudarCaixa(QByteArrayView texto, bool maiusculas, QByteArray &saida)
{
    Bytes b;
    if (mudarCaixa(texto, maiusculas, b)) {
        saida = QByteArray(b.dados(), b.tamanho());
        return;
    }
    const QString s = QString::fromUtf8(texto);
    saida = (maiusculas ? s.toUpper() : s.toLower()).toUtf8();
}

// ---------------------------------------------------------------------------------------------
// The database's functions.

int colacao(void *, int na, const void *a, int nb, const void *b)
{
    return compararUtf8(QByteArrayView(static_cast<const char *>(a), na),
                        QByteArrayView(static_cast<const char *>(b), nb));
}

QByteArrayView argumento(sqlite3_value *v)
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_value_text(v));
    return QByteArrayView(p ? p : "", sqlite3_value_bytes(v));
}

void funcaoLike(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(ctx);
            return;
        }
    }
    // SQLite passes the pattern first: "x LIKE y" is like(y, x).
    const QByteArrayView padrao = argumento(argv[0]);
    const QByteArrayView texto = argumento(argv[1]);
    char32_t esc = SemEscape;
    bool decodificar = false;
    if (argc == 3) {
        // One character, as one UTF-16 code unit, as it has always been checked.
        FonteUtf8 f = fonte(argumento(argv[2]));
        const qint32 cp = f.proximo();
        if (cp == Ruim || (cp >= 0x80 && cp < 0x10000 && (entrada(char32_t(cp)).marcas & Invalido))) {
            const QString e = QString::fromUtf8(argumento(argv[2]));
            if (e.size() != 1) {
                sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
                return;
            }
            esc = escapeDobrado(e.at(0));
            decodificar = true;
        } else if (cp == Fim || cp >= 0x10000 || f.proximo() != Fim) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        } else {
            esc = escapeDobrado(QChar(char16_t(cp)));
        }
    }
    if (!decodificar) {
        Codigos t, p;
        if (dobrar(fonte(texto), t) && dobrar(fonte(padrao), p)) {
            sqlite3_result_int(ctx, comoCodigos(t.dados(), t.tamanho(), p.dados(), p.tamanho(), esc) ? 1 : 0);
            return;
        }
    }
    sqlite3_result_int(ctx, comoDecodificado(QString::fromUtf8(texto), QString::fromUtf8(padrao), esc) ? 1 : 0);
}

void funcaoCaixa(sqlite3_context *ctx, sqlite3_value **argv, bool maiusculas)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const QByteArrayView texto = argumento(argv[0]);
    Bytes b;
    if (mudarCaixa(texto, maiusculas, b)) {
        sqlite3_result_text(ctx, b.dados(), int(b.tamanho()), SQLITE_TRANSIENT);
        return;
    }
    QByteArray r;
    mudarCaixa(texto, maiusculas, r);
    sqlite3_result_text(ctx, r.constData(), int(r.size()), SQLITE_TRANSIENT);
}

void funcaoUpper(sqlite3_context *c, int, sqlite3_value **v) { funcaoCaixa(c, v, true); }
void funcaoLower(sqlite3_context *c, int, sqlite3_value **v) { funcaoCaixa(c, v, false); }

} // namespace

// =============================================================================================

int compararUtf8(QByteArrayView a, QByteArrayView b)
{
    Q_UNUSED(latinoPronto);
    const auto *x = reinterpret_cast<const unsigned char *>(a.data());
    const auto *y = reinterpret_cast<const unsigned char *>(b.data());
    const qsizetype na = a.size(), nb = b.size();
    // Over the bytes the texts share (ASCII letters in either case) both levels agree, each
    // character giving the same keys in both; the first ASCII letters that differ there then
    // decide on the first level already. Anything else goes on from the character it starts in.
    qsizetype i = 0;
    const qsizetype n = std::min(na, nb);
    for (; i < n; ++i) {
        const unsigned char u = x[i], v = y[i];
        if (u == v)
            continue;
        if ((u | v) >= 0x80)
            break;
        const unsigned char fu = minuscula(u), fv = minuscula(v);
        if (fu != fv)
            return fu < fv ? -1 : 1;
    }
    if (i == n) {
        if (na == nb)
            return 0;
        // The rest of the longer text decides only if it is plain ASCII: each of its letters
        // then adds a key to both levels.
        const unsigned char *resto = na > nb ? x + i : y + i;
        const qsizetype nr = (na > nb ? na : nb) - i;
        bool soAscii = true;
        for (qsizetype k = 0; k < nr && soAscii; ++k)
            soAscii = resto[k] < 0x80;
        if (soAscii)
            return na < nb ? -1 : 1;
    }
    // Back to the first byte of the character the difference fell in: one both texts share.
    const auto continuacao = [](const unsigned char *p, qsizetype tamanho, qsizetype k) {
        return k < tamanho && (p[k] & 0xC0) == 0x80;
    };
    while (i > 0 && (continuacao(x, na, i) || continuacao(y, nb, i)))
        --i;
    // The texts agree on their first i bytes, letter case aside: both levels go on from there.
    const int r = compararFontes(FonteUtf8{x + i, x + na}, FonteUtf8{y + i, y + nb});
    if (r != Ruim)
        return r;
    return compararDecodificado(QString::fromUtf8(a), QString::fromUtf8(b));
}

int compararTexto(const QString &a, const QString &b)
{
    const int r = compararFontes(fonte(a), fonte(b));
    if (r != Ruim)
        return r;
    return compararDecodificado(a, b);
}

bool textoComo(const QString &texto, const QString &padrao, QChar escape)
{
    const char32_t esc = escapeDobrado(escape);
    Codigos t, p;
    if (dobrar(fonte(texto), t) && dobrar(fonte(padrao), p))
        return comoCodigos(t.dados(), t.tamanho(), p.dados(), p.tamanho(), esc);
    return comoDecodificado(texto, padrao, esc);
}

QString escaparLike(const QString &texto, QChar escape)
{
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == escape)
            r.append(escape);
        r.append(c);
    }
    return r;
}

void maiusculasUtf8(QByteArrayView texto, QByteArray &saida) { mudarCaixa(texto, true, saida); }
void minusculasUtf8(QByteArrayView texto, QByteArray &saida) { mudarCaixa(texto, false, saida); }

int registrarRegrasTexto(sqlite3 *db)
{
    const int texto = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    int rc = sqlite3_create_collation(db, NomeColacao, SQLITE_UTF8, nullptr, colacao);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "like", 2, texto, nullptr, funcaoLike, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "like", 3, texto, nullptr, funcaoLike, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "upper", 1, texto, nullptr, funcaoUpper, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "lower", 1, texto, nullptr, funcaoLower, nullptr, nullptr);
    return rc;
}

} // namespace finvora
