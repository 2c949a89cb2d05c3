#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QScopeGuard>

#include "bancoteste.h"
#include "principalteste.h"
#include "foundation/conectarbd.h"
#include "foundation/indicesfiltros.h"
#include "foundation/opcoes.h"
#include "mainwindow/carregarcontas.h"
#include "mainwindow/frmprincipal.h"
#include "mainwindow/perfilprincipal.h"
#include "platform/bd.h"
#include "platform/leituraempartes.h"
#include "platform/listaview.h"
#include "support/ambiente.h"

using namespace finvora;
using namespace finvora::teste;
using namespace Qt::StringLiterals;

namespace {

QStringList itens(const QComboBox *c)
{
    QStringList r;
    for (int i = 1; i < c->count(); ++i)  // after the leading "all" item
        r << c->itemText(i);
    return r;
}

/// What the boxes have always held: the engine's distinct values of the column in its order.
QStringList distintosDoMotor(Contexto &ctx, const QString &coluna, const QString &tabela)
{
    ConectarBD(ctx);
    Recordset rs;
    rs.Open(u"SELECT DISTINCT "_s + coluna + u" FROM "_s + tabela + u" NOT INDEXED order by "_s + coluna + u" ASC"_s,
            ctx.estado->conexao);
    QStringList r;
    for (; !rs.eof(); rs.MoveNext())
        if (!rs.campoNa(0).isNull())
            r << rs.textoNa(0);
    return r;
}

} // namespace

class FiltrosPrincipal : public ::testing::TestWithParam<bool>
{
};

/// With the filter indexes (a file made now) and without them (the pass over the entries).
TEST_P(FiltrosPrincipal, MesmosItensNaMesmaOrdemQueOMotor)
{
    Ambiente amb;
    opcoes::ExibirDica.gravar(amb.config, u"0"_s);
    amb.ctx.estado->encerrar = [] {};
    amb.ctx.servicos.registrar(Subsistema::Lancamentos, u"VerificarVencimentos"_s, [] {});
    // Names that differ only in letter case or accents, met in different orders, an empty one,
    // a missing one and one stored as a number.
    const QStringList nomes = {u"ana"_s,     u"Ána"_s,  u"ANA"_s,      u"ána"_s,   u"Bob"_s,  u"bob"_s, u""_s,
                               u"Ágata"_s,   u"agata"_s, u"AGATA"_s,   u"Zé"_s,    u"ZE"_s,   u"zé"_s, u"Çarlos"_s,
                               u"carlos"_s,  u"straße"_s, u"STRASSE"_s, u"Ωmega"_s, u"ωMEGA"_s, u"ana"_s};
    for (Lado lado : {Lado::Pagar, Lado::Receber})
        for (qsizetype i = 0; i < nomes.size(); ++i) {
            Entrada e;
            e.parte = nomes[i];
            e.descricao = nomes[(i * 7) % nomes.size()];
            e.origem = nomes[(i * 3 + 1) % nomes.size()].toUpper();
            inserir(amb.ctx, lado, e);
        }
    ConectarBD(amb.ctx);
    Conexao &c = *amb.ctx.estado->conexao;
    c.Execute(u"INSERT INTO pagar (fornecedor, descricao) VALUES (NULL, 42)"_s);
    // Many rows of the same few names in every letter case, in no order.
    {
        quint32 x = 7;
        const auto proximo = [&x](quint32 m) {
            x = x * 1664525u + 1013904223u;
            return (x >> 8) % m;
        };
        const QStringList base = {u"maria"_s, u"joão"_s, u"água viva"_s, u"conceição"_s, u"ze"_s};
        Transacao t(c);
        for (int i = 0; i < 4000; ++i) {
            QString nome = base[qsizetype(proximo(5))];
            for (QChar &ch : nome)
                if (proximo(2))
                    ch = ch.toUpper();
            c.Execute(u"INSERT INTO receber (cliente, origem, estatus) VALUES (?, ?, 'Pendente')"_s,
                      {nome, QString(nome + QString::number(proximo(3)))});
        }
        t.confirmar();
    }

    // A file made before the indexes, held by another program while the window loads: it opens
    // as it is, the boxes read the entries, and nothing is said.
    std::shared_ptr<Conexao> outro;
    if (!GetParam()) {
        for (const IndiceFiltro &i : IndicesFiltros)
            c.Execute(u"DROP INDEX "_s + QLatin1String(i.nome));
        outro = Conexao::abrirArquivo(caminhoBancoDados(amb.ctx), ChaveBanco::doPrograma());
        outro->BeginTrans();
    }
    const auto indices = [&amb] {
        return amb.ctx.estado->conexao
            ->escalar(u"SELECT count(*) FROM sqlite_master WHERE name IN ('pagar_fornecedor', 'receber_origem')"_s)
            .toInt();
    };

    frmprincipal *p = carregarPrincipal(amb.ctx);
    for (Lado lado : {Lado::Pagar, Lado::Receber}) {
        const bool pagar = lado == Lado::Pagar;
        const QString tabela = pagar ? u"pagar"_s : u"receber"_s;
        p->XTab->setCurrentIndex(pagar ? 0 : 1);
        pagar ? p->dadospagar() : p->dadosreceber();
        EXPECT_EQ(itens(pagar ? p->cbofornecedor : p->cbocliente),
                  distintosDoMotor(amb.ctx, pagar ? u"fornecedor"_s : u"cliente"_s, tabela));
        EXPECT_EQ(itens(pagar ? p->cbocentrocusto : p->cbocentrolucro), distintosDoMotor(amb.ctx, u"descricao"_s, tabela));
        EXPECT_EQ(itens(pagar ? p->cbobancop : p->cbobancor), distintosDoMotor(amb.ctx, u"origem"_s, tabela));
    }
    // The last met of each group stands for it, as the engine keeps it.
    EXPECT_TRUE(itens(p->cbofornecedor).contains(u"bob"_s));
    EXPECT_FALSE(itens(p->cbofornecedor).contains(u"Bob"_s));
    EXPECT_TRUE(itens(p->cbocentrocusto).contains(u"42"_s));
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
    EXPECT_EQ(indices(), GetParam() ? 2 : 0);
    if (outro) {
        // Let go, the next connection gives the file its indexes, with the same items and rows.
        outro->RollbackTrans();
        const QStringList antes = itens(p->cbocliente);
        const int linhas = p->lstpagar->numLinhas();
        p->dadosreceber();
        EXPECT_EQ(indices(), 2);
        EXPECT_EQ(itens(p->cbocliente), antes);
        p->CarregarContasPagar();
        EXPECT_EQ(p->lstpagar->numLinhas(), linhas);
        EXPECT_TRUE(amb.interacao.vistas().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(ComESemIndices, FiltrosPrincipal, ::testing::Bool());

TEST(CargaDaLista, LinhasNaOrdemDaConsultaEmVariosBlocos)
{
    // Many rows, with dates repeated, out of order, odd short texts in place of dates (prefixes
    // of each other, accented) and, in one book, missing: the list holds them in the order of
    // the statement's ORDER BY.
    for (const bool comNulos : {true, false}) {
        SCOPED_TRACE(comNulos);
        Ambiente amb;
        ConectarBD(amb.ctx);
        const QStringList estranhas{u""_s, u"2026/01"_s, u"2026/01/0"_s, u"2026/01/01 "_s, u"é"_s, u"e"_s,
                                    u"2026/01/01"_s, u"ÿ2026"_s, u"2026/01/01\x01"_s, u"2026/01/01\x01\x01"_s};
        Conexao &c = *amb.ctx.estado->conexao;
        {
            quint32 x = 11;
            const auto proximo = [&x](quint32 m) {
                x = x * 1664525u + 1013904223u;
                return (x >> 8) % m;
            };
            Transacao t(c);
            for (int i = 0; i < 20000; ++i) {
                const QVariant data =
                    comNulos && proximo(50) == 0 ? QVariant()
                    : proximo(10) == 0          ? QVariant(estranhas[int(proximo(quint32(estranhas.size())))])
                                                : QVariant(QDate(2026, 1, 1).addDays(proximo(400)).toString(u"yyyy/MM/dd"_s));
                c.Execute(u"INSERT INTO pagar (data, vencimento, descricao, valor, pago, moeda, estatus) "
                          u"VALUES (?, ?, 'x', '10,00', '0,00', 'R$', ?)"_s,
                          {data, data, proximo(3) ? u"Pendente"_s : u"Concluído"_s});
            }
            t.confirmar();
        }
        // In one read, and in parts read side by side and joined.
        for (const auto &[base, linhasPorParte] :
             {std::pair{u"Data Cadastro"_s, 1 << 30}, std::pair{u"Vencimento"_s, 1 << 30},
              std::pair{u"Data Cadastro"_s, 3000}, std::pair{u"Vencimento"_s, 3000}}) {
            SCOPED_TRACE(linhasPorParte);
            const auto limites = LeituraEmPartes::definirLimites(linhasPorParte, 4);
            const auto restaurar = qScopeGuard([&] { LeituraEmPartes::definirLimites(limites.first, limites.second); });
            ListaView lista;
            lista.definirColunas(perfilPrincipal(Lado::Pagar).colunas());
            QLabel rotulo;
            FiltrosLista f{u"Todos os dados"_s, u"Pendentes e Concluídos"_s, base, u"Todos os bancos"_s,
                           u"Todos os fornecedores"_s, u"Todos os centros de custos"_s};
            const ConsultaLista q = montarConsulta(Lado::Pagar, f, amb.relogio.hoje());
            ASSERT_EQ(CarregarContas(amb.ctx, Lado::Pagar, f, lista, rotulo), 20000);
            ConectarBD(amb.ctx);
            Leitor l(amb.ctx.estado->conexao, q.sql, q.valores);
            int r = 0;
            while (l.proxima()) {
                ASSERT_EQ(lista.linha(r).chave, l.texto(0)) << r;
                ++r;
            }
            EXPECT_EQ(r, 20000);
            EXPECT_TRUE(rotulo.text().startsWith(u"20000 cadastros  -  Total de despesas: R$ 200.000,00"_s))
                << rotulo.text().toStdString();
        }
    }
}
