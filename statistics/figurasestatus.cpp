/*
 * Holds what the statistics and chart windows have in common: caption sets, the six caption and
 * value pairs, the connection check and the summing of rows by status. `percorrerEstatus` walks a
 * recordset, reading the usual statuses and amounts straight from their stored bytes and sending
 * the rest through slower text conversion. The resulting `TotaisEstatus` is what
 * `ParesEstatus::escrever` turns into label texts. Captions, value labels and object names are
 * matched by position, so their order has to stay the same throughout.
 */
#include "statistics/figurasestatus.h"

#include <QByteArrayView>

#include <QFont>
#include <QGridLayout>
#include <QLabel>

#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/frmcarregando.h"
#include "platform/bd.h"

namespace finvora {

namespace legendas {

// Built on first use and kept until the program ends, so callers may hold its address. All sets
// share one order: entries counted, total amount, concluded amount, concluded count, pending
// amount, pending count.
const LegendasEstatus &estatisticasDespesas()
{
    static const LegendasEstatus l{
        QStringLiteral("Total de despesas cadastradas:"), QStringLiteral("Total de despesas:"),
        QStringLiteral("Total de despesas pagas:"), QStringLiteral("Quantidade de despesas pagas cadastradas:"),
        QStringLiteral("Total de despesas pendentes:"), QStringLiteral("Quantidade de despesas pendentes cadastradas:")};
    return l;
}

// Differs from `receitasTabela` only in the fourth and sixth captions, which say "Qtd" where the
// other says "Quantidade".
const LegendasEstatus &receitasPeriodo()
{
    static const LegendasEstatus l{
        QStringLiteral("Total de receitas cadastradas:"), QStringLiteral("Total de receitas:"),
        QStringLiteral("Total de receitas recebidas:"), QStringLiteral("Qtd de receitas recebidas cadastradas:"),
        QStringLiteral("Total de receitas pendentes:"), QStringLiteral("Qtd de receitas pendentes cadastradas:")};
    return l;
}

const LegendasEstatus &receitasTabela()
{
    static const LegendasEstatus l{
        QStringLiteral("Total de receitas cadastradas:"), QStringLiteral("Total de receitas:"),
        QStringLiteral("Total de receitas recebidas:"), QStringLiteral("Quantidade de receitas recebidas cadastradas:"),
        QStringLiteral("Total de receitas pendentes:"), QStringLiteral("Quantidade de receitas pendentes cadastradas:")};
    return l;
}

const LegendasEstatus &movimentoTabela()
{
    static const LegendasEstatus l{
        QStringLiteral("Total de cadastradas:"), QStringLiteral("Valor Total:"),
        QStringLiteral("Total de concluidos:"), QStringLiteral("Quantidade de concluidos cadastradas:"),
        QStringLiteral("Total de pendentes:"), QStringLiteral("Quantidade de pendentes cadastradas:")};
    return l;
}

// Same wording as `estatisticasDespesas` apart from the shortened "Qtd" in the two count captions.
const LegendasEstatus &graficoDespesas()
{
    static const LegendasEstatus l{
        QStringLiteral("Total de despesas cadastradas:"), QStringLiteral("Total de despesas:"),
        QStringLiteral("Total de despesas pagas:"), QStringLiteral("Qtd de despesas pagas cadastradas:"),
        QStringLiteral("Total de despesas pendentes:"), QStringLiteral("Qtd de despesas pendentes cadastradas:")};
    return l;
}

const LegendasEstatus &movimentoGrafico()
{
    static const LegendasEstatus l{
        QStringLiteral("Total de cadastradas:"), QStringLiteral("Valor Total:"),
        QStringLiteral("Total de concluidos:"), QStringLiteral("Qtd de concluidos cadastradas:"),
        QStringLiteral("Total de pendentes:"), QStringLiteral("Qtd de pendentes cadastradas:")};
    return l;
}

} // namespace legendas

// Each pair takes two rows of column 0: with `linha` 0, the fifth pair (i = 4) has its caption in
// row 8 and its value in row 9. Must run before any other method, since the others use the label
// pointers without a null check.
void ParesEstatus::criar(QWidget *pai, QGridLayout *grade, int linha, const LegendasEstatus &textos)
{
    static const char *const nomesValor[6] = {"lbltotalcad", "lbltotal", "lbltotalpg",
                                              "lblqtdpg",    "lbltotalpen", "lblqtdpen"};
    // Addresses of the members, so that the loop can set each one. The order must match
    // `nomesValor` and the caption sets, otherwise a value lands under the wrong caption.
    QLabel **alvos[6] = {&lbltotalcad, &lbltotal, &lbltotalpg, &lblqtdpg, &lbltotalpen, &lblqtdpen};
    for (int i = 0; i < 6; ++i) {
        auto *l = new QLabel(textos[size_t(i)], pai);
        l->setObjectName(QStringLiteral("lbl%1").arg(i + 1));
        QFont negrito = l->font();
        negrito.setBold(true);
        l->setFont(negrito);
        auto *v = new QLabel(QStringLiteral("0"), pai);
        v->setObjectName(QString::fromLatin1(nomesValor[i]));
        v->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->setBuddy(v);
        legenda[size_t(i)] = l;
        *alvos[i] = v;
        grade->addWidget(l, linha + 2 * i, 0);
        grade->addWidget(v, linha + 2 * i + 1, 0);
    }
}

std::array<QLabel *, 6> ParesEstatus::valores() const
{
    return {lbltotalcad, lbltotal, lbltotalpg, lblqtdpg, lbltotalpen, lblqtdpen};
}

void ParesEstatus::escreverLegendas(const LegendasEstatus &textos)
{
    for (size_t i = 0; i < 6; ++i)
        legenda[i]->setText(textos[i]);
}

void ParesEstatus::zerar()
{
    for (QLabel *v : valores())
        v->setText(QStringLiteral("0"));
}

// Addresses the labels by name rather than by index, so it does not depend on the order of the
// pairs.
void ParesEstatus::escrever(const TotaisEstatus &t)
{
    const TotaisEstatus::Textos x = t.textos();
    lbltotalcad->setText(x.totalcad);
    lblqtdpen->setText(x.qtdpen);
    lbltotalpen->setText(x.totalpen);
    lbltotalpg->setText(x.totalpg);
    lblqtdpg->setText(x.qtdpg);
    lbltotal->setText(x.total);
}

// Entries 4 and 5 of `legenda` are the captions of the pending amount and count, and belong to the
// two value labels listed after them.
void ParesEstatus::mostrarPendentes(bool mostrar)
{
    for (QLabel *l : {legenda[4], legenda[5], lbltotalpen, lblqtdpen})
        l->setVisible(mostrar);
}

std::shared_ptr<Conexao> conexaoEstatisticas(Contexto &ctx)
{
    ConectarBD(ctx);
    const std::shared_ptr<Conexao> &c = ctx.estado->conexao;
    // Returns a shared copy, so the connection object lives as long as the caller holds it, even
    // if the shared state gets another one meanwhile.
    return c && c->aberta() ? c : nullptr;
}

namespace {

/// The common stored amount ("1.234,56", "-5,00": digits, dots, one comma, two decimals) read
/// straight from its bytes; nothing when the text has another shape, which then goes the long way.
std::optional<Dinheiro> valorComum(QByteArrayView b)
{
    qsizetype i = 0;
    bool negativo = false;
    if (!b.isEmpty() && b[0] == '-') {
        negativo = true;
        i = 1;
    }
    const qsizetype n = b.size();
    // The shortest accepted amount is "0,00", and the comma must stand third from the end. The cap
    // of 16 characters after the sign leaves at most 15 digits, so the sum in cents cannot
    // overflow a qint64.
    if (n - i < 4 || b[n - 3] != ',' || n - i > 16)
        return std::nullopt;
    qint64 centavos = 0;
    bool algum = false;
    // Digits build up the number and dots are skipped: "1.234,56" gives 1234 here and 123456 once
    // the two decimals are added.
    for (; i < n - 3; ++i) {
        const char c = b[i];
        if (c >= '0' && c <= '9') {
            centavos = centavos * 10 + (c - '0');
            algum = true;
        } else if (c != '.') {
            return std::nullopt;
        }
    }
    for (qsizetype k = n - 2; k < n; ++k) {
        const char c = b[k];
        if (c < '0' || c > '9')
            return std::nullopt;
        centavos = centavos * 10 + (c - '0');
    }
    // Refuses text with no digit before the comma, such as ".,00".
    if (!algum)
        return std::nullopt;
    // The sign is applied last: "-5,00" is read as 500 and returned as -500 cents.
    return Dinheiro::deCentavos(negativo ? -centavos : centavos);
}

/// Adds one row read as stored bytes; the usual statuses and amounts are taken without a copy.
void adicionarBytes(TotaisEstatus &t, const Recordset &rs, int iEstatus, int iValor)
{
    static const QByteArray pendente = QByteArrayLiteral("Pendente");
    static const QByteArray concluido = QStringLiteral("Concluído").toUtf8();
    const std::optional<QByteArrayView> e = rs.utf8Na(iEstatus);
    const std::optional<QByteArrayView> v = rs.utf8Na(iValor);
    // Stays empty when the view is present but null. A present view is parsed from its bytes, and
    // an absent one sends the field through its text form. The row goes to `adicionar` in each
    // case.
    std::optional<Dinheiro> valor;
    if (v && !v->isNull()) {
        if (auto rapido = valorComum(*v))
            valor = rapido;
        else
            valor = valorAoCentavo(QString::fromUtf8(*v));
    } else if (!v) {
        valor = valorAoCentavo(rs.textoNa(iValor));
    }
    // Only exact byte matches take the short way. Another spelling, such as "pendente", is passed
    // on as text, and `adicionar` decides what it counts as.
    if (e && *e == pendente)
        t.adicionar(u"Pendente", valor, RegraEstatus::SemCaixa);
    else if (e && *e == concluido)
        t.adicionar(u"Concluído", valor, RegraEstatus::SemCaixa);
    else
        t.adicionar(rs.textoNa(iEstatus), valor, RegraEstatus::SemCaixa);
}

} // namespace

TotaisEstatus percorrerEstatus(Recordset &rs, Progresso *progresso)
{
    TotaisEstatus t;
    const int n = rs.RecordCount();
    if (progresso)
        progresso->definirMaximo(n);
    // Column positions are looked up once, before the loop, instead of by name for each row.
    const int iEstatus = rs.indiceCampo(QStringLiteral("estatus"));
    const int iValor = rs.indiceCampo(QStringLiteral("valor"));
    int i = 0;
    // Starts from the first row wherever the caller left the cursor, and leaves the recordset at
    // its end.
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        if (progresso)
            progresso->definir(++i);
        adicionarBytes(t, rs, iEstatus, iValor);
    }
    return t;
}

// Worked in integers: 1572864 bytes give 157286400 + 524288, which divided by 1048576 is 150,
// shown as "1,50 MegaBytes". From 5243 bytes on the result is 0,01; anything smaller shows 0,00.
QString tamanhoEmMegabytes(qint64 bytes)
{
    // Hundredths of a megabyte, rounded half up, written as the amounts are.
    const qint64 centesimos = (bytes * 100 + 524288) / 1048576;
    return Dinheiro::deCentavos(centesimos).formatar() + QStringLiteral(" MegaBytes");
}

} // namespace finvora
