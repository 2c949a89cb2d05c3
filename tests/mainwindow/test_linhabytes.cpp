#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>
#include <vector>

#include "mainwindow/consultalista.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

// A stored field: its UTF-8 bytes, or NULL.
struct Campo
{
    bool nulo = true;
    QByteArray bytes;
};
Campo nulo() { return {}; }
Campo de(const char *utf8) { return {false, QByteArray(utf8)}; }

// What the recordset gives as text for a field, and as bytes.
QString comoTexto(const Campo &c) { return c.nulo ? QString() : QString::fromUtf8(c.bytes); }
QByteArrayView comoBytes(const Campo &c) { return c.nulo ? QByteArrayView() : QByteArrayView(c.bytes.constData(), c.bytes.size()); }

struct Linha
{
    QString codigo;
    Campo data, descricao, documento, parte, vencimento, valor, pago, moeda, estatus, origem, informacoes;
};

CamposLinha porTexto(const Linha &l)
{
    return {l.codigo,           comoTexto(l.data),  comoTexto(l.descricao), comoTexto(l.documento),
            comoTexto(l.parte), comoTexto(l.vencimento), comoTexto(l.valor), comoTexto(l.pago),
            comoTexto(l.moeda), comoTexto(l.estatus), comoTexto(l.origem), comoTexto(l.informacoes)};
}

CamposLinhaUtf8 porBytes(const Linha &l)
{
    return {l.codigo,           comoBytes(l.data),  comoBytes(l.descricao), comoBytes(l.documento),
            comoBytes(l.parte), comoBytes(l.vencimento), comoBytes(l.valor), comoBytes(l.pago),
            comoBytes(l.moeda), comoBytes(l.estatus), comoBytes(l.origem), comoBytes(l.informacoes)};
}

void esperarIguais(const TotaisLista &a, const TotaisLista &b)
{
    EXPECT_EQ(a.linhas, b.linhas);
    EXPECT_EQ(a.total.bruto(), b.total.bruto());
    EXPECT_EQ(a.pago.bruto(), b.pago.bruto());
    EXPECT_EQ(a.pendente.bruto(), b.pendente.bruto());
}

const std::vector<Campo> &datas()
{
    static const std::vector<Campo> v{de("2026/12/01"), de("2024/02/29"), de("2023/02/29"), de("2026/1/5"),
                                      de(" 2026/12/01"), de(""), nulo(), de("0999/01/01"), de("abcd/ef/gh"),
                                      de("2026-12-01"), de("2026/12/01x"), de("2026/13/01"), de("1000/01/01")};
    return v;
}

const std::vector<Campo> &valores()
{
    static const std::vector<Campo> v{
        de("1.234,56"), de("00,00"),    de(""),          de("abc"),        nulo(),          de("R$ 10,00"),
        de("-5,00"),    de("1,23456"),  de("1,23455"),   de("1.2.3"),      de(",5"),        de("5,"),
        de("."),        de(","),        de("1,2,3"),     de("1,2.3"),      de("+3,00"),     de(" 7,00 "),
        de("0,005"),    de("-0,005"),   de("-0,004"),    de("9.999.999.999,99"), de("92233720368547,00"),
        de("922337203685,00"), de("١٢"), de("12,3x"),    de("10"),         de("0,1")};
    return v;
}

// Every field read as bytes gives the cells and totals that the same fields read as text give.
TEST(LinhaPorBytes, MesmasCelulasETotaisQueAsDosTextos)
{
    const std::vector<Campo> textos{de("Aluguel"), de("ação"), de(""), nulo(), de("Nº 5"), de("CAFÉ")};
    const std::vector<Campo> moedas{de("R$"), de("US$"), de("€"), nulo(), de("")};
    const std::vector<Campo> estatus{de("Pendente"), de("pendente"), de("Concluído"), nulo(), de("Pendente ")};

    TotaisLista porTextoTotais, porBytesTotais, repetidoTotais;
    TextosRepetidos repetidos;
    int n = 0;
    const auto conferir = [&](const Linha &l) {
        SCOPED_TRACE(::testing::Message() << "linha " << n << " valor " << l.valor.bytes.toStdString() << " pago "
                                          << l.pago.bytes.toStdString() << " data " << l.data.bytes.toStdString());
        const CamposLinha t = porTexto(l);
        porTextoTotais.somar(t.valor, t.pago, t.estatus);
        const LinhaLista esperada = linhaDaLista(t);
        const LinhaLista a = linhaDaLista(porBytes(l), porBytesTotais);
        const LinhaLista b = linhaDaLista(porBytes(l), repetidoTotais, &repetidos);
        EXPECT_EQ(a.textos, esperada.textos);
        EXPECT_EQ(a.chave, esperada.chave);
        EXPECT_EQ(b.textos, esperada.textos);
        EXPECT_EQ(b.chave, esperada.chave);
        for (int i = 0; i < esperada.textos.size(); ++i)
            EXPECT_EQ(a.textos[i].isNull(), esperada.textos[i].isNull()) << "coluna " << i;
        ++n;
    };

    // Every amount against every amount, so the remainder and the totals see every pair.
    for (size_t i = 0; i < valores().size(); ++i) {
        for (size_t j = 0; j < valores().size(); ++j) {
            const size_t k = i * valores().size() + j;
            Linha l;
            l.codigo = QString::number(k);
            l.data = datas()[k % datas().size()];
            l.vencimento = datas()[(k + 5) % datas().size()];
            l.descricao = textos[k % textos.size()];
            l.documento = textos[(k + 1) % textos.size()];
            l.parte = textos[(k + 2) % textos.size()];
            l.origem = textos[(k + 3) % textos.size()];
            l.informacoes = textos[(k + 4) % textos.size()];
            l.valor = valores()[i];
            l.pago = valores()[j];
            l.moeda = moedas[k % moedas.size()];
            l.estatus = estatus[(i + j) % estatus.size()];
            conferir(l);
        }
    }
    esperarIguais(porBytesTotais, porTextoTotais);
    esperarIguais(repetidoTotais, porTextoTotais);
    EXPECT_EQ(porTextoTotais.linhas, int(valores().size() * valores().size()));
}

TEST(LinhaPorBytes, TextosRepetidosSaoOsMesmosEUmNuloContinuaNulo)
{
    TextosRepetidos r;
    const QByteArray pendente("Pendente"), acao("ação");
    const QString a = r.texto(pendente), b = r.texto(QByteArrayView(pendente.constData(), pendente.size()));
    EXPECT_EQ(a, u"Pendente"_s);
    EXPECT_EQ(a.constData(), b.constData());  // one text, shared
    EXPECT_EQ(r.texto(acao), u"ação"_s);
    EXPECT_TRUE(r.texto(QByteArrayView()).isNull());
    EXPECT_FALSE(r.texto(QByteArrayView("", 0)).isNull());
    EXPECT_TRUE(r.texto(QByteArrayView("", 0)).isEmpty());

    // Past its limit the table stops growing, and every text still comes back right.
    for (int i = 0; i < 5000; ++i) {
        const QByteArray t = "descrição " + QByteArray::number(i);
        ASSERT_EQ(r.texto(t), QString::fromUtf8(t));
    }
    EXPECT_EQ(r.texto(pendente).constData(), a.constData());
}

} // namespace
