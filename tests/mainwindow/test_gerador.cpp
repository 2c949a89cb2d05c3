/*
 * Generates whole account books into temporary folders and checks them from the outside, by
 * querying the database file they leave behind. The helper linhas() opens that file again and
 * turns a query into text rows, so most checks compare plain strings or counts. The tests cover
 * repeatability for a given semente, how varied and well formed the rows are, and the extra
 * clients. One test takes a generated book through the login form into the main window and
 * compares the totals shown there with totals added up from the same tables.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <QLabel>
#include <QTabWidget>

#include "bancoteste.h"
#include "core/dinheiro.h"
#include "foundation/frmlogin.h"
#include "foundation/opcoes.h"
#include "gerador.h"
#include "mainwindow/frmprincipal.h"
#include "platform/bd.h"
#include "platform/listaview.h"
#include "support/ambiente.h"

using namespace finvora;
using namespace finvora::teste;
using namespace Qt::StringLiterals;

namespace {

// Runs the query on its own connection and joins the fields of each row with '|', so a query with
// one column gives the bare value. No rows give an empty list, which callers using value(0) see as
// an empty string. Rows keep the order the query returns them in.
QStringList linhas(const QString &pasta, const QString &sql)
{
    auto c = Conexao::abrirArquivo(QDir(pasta).filePath(u"dados.fnvdb"_s), ChaveBanco::doPrograma());
    Recordset rs;
    rs.Open(sql, c);
    QStringList r;
    for (; !rs.eof(); rs.MoveNext()) {
        QStringList campos;
        for (int i = 0; i < rs.campos().size(); ++i)
            campos << rs.textoNa(i);
        r << campos.join(u'|');
    }
    return r;
}

TEST(Gerador, MesmaSementeMesmoLivro)
{
    // Folders a and b get the same options, and c differs only in semente, which is changed after
    // the first two books are written.
    QTemporaryDir a, b, c;
    gerador::Opcoes o;
    o.lancamentos = 400;
    gerador::Resumo r;
    ASSERT_TRUE(gerador::gerarLivro(a.path(), o, nullptr, &r));
    ASSERT_TRUE(gerador::gerarLivro(b.path(), o));
    o.semente = 7;
    ASSERT_TRUE(gerador::gerarLivro(c.path(), o));
    // lancamentos counts per table, not in total: 400 asks for 400 rows in pagar and another 400
    // in receber.
    EXPECT_EQ(r.pagar, 400);
    EXPECT_EQ(r.receber, 400);
    EXPECT_EQ(r.contas, 10);

    for (const QString &tabela : {u"pagar"_s, u"receber"_s, u"bancario"_s, u"banco"_s, u"fornecedor"_s}) {
        const QString sql = u"SELECT * FROM "_s + tabela;
        EXPECT_EQ(linhas(a.path(), sql), linhas(b.path(), sql)) << tabela.toStdString();
    }
    // Without this check, a generator that ignored semente would still pass the comparisons above.
    EXPECT_NE(linhas(a.path(), u"SELECT * FROM pagar"_s), linhas(c.path(), u"SELECT * FROM pagar"_s));

    // The file is never overwritten.
    QString erro;
    EXPECT_FALSE(gerador::gerarLivro(a.path(), o, &erro));
    EXPECT_FALSE(erro.isEmpty());
}

TEST(Gerador, LivroRealista)
{
    QTemporaryDir d;
    gerador::Opcoes o;
    o.lancamentos = 2000;
    ASSERT_TRUE(gerador::gerarLivro(d.path(), o));
    for (const QString &tabela : {u"pagar"_s, u"receber"_s}) {
        // Puts the table name in place of %1 and takes the first row; an empty result would turn
        // into 0 through toInt().
        auto um = [&](const QString &sql) { return linhas(d.path(), sql.arg(tabela)).value(0); };
        // Lower bounds out of 2000 rows: more than 200 is over a tenth pending, and more than 800
        // is over two fifths concluded.
        EXPECT_GT(um(u"SELECT COUNT(*) FROM %1 WHERE estatus = 'Pendente'"_s).toInt(), 200);
        EXPECT_GT(um(u"SELECT COUNT(*) FROM %1 WHERE estatus = 'Concluído'"_s).toInt(), 800);
        // Partial payments: pending rows with something paid.
        EXPECT_GT(um(u"SELECT COUNT(*) FROM %1 WHERE estatus = 'Pendente' AND pago <> '0,00'"_s).toInt(), 10);
        // Zero is stored as the dialogs store it.
        EXPECT_GT(um(u"SELECT COUNT(*) FROM %1 WHERE pago = '0,00'"_s).toInt(), 0);
        EXPECT_EQ(um(u"SELECT COUNT(*) FROM %1 WHERE valor = '00,00' OR pago = '00,00'"_s), u"0"_s);
        // The date text starts with the year, so its first four characters are enough to count
        // distinct years.
        EXPECT_GE(um(u"SELECT COUNT(DISTINCT substr(data, 1, 4)) FROM %1"_s).toInt(), 5);
        EXPECT_GE(um(u"SELECT COUNT(DISTINCT origem) FROM %1"_s).toInt(), 10);
        // Each underscore in LIKE stands for exactly one character. With the year first and fixed
        // widths, comparing text also compares dates: '2026/02/01' sorts before '2026/10/01'.
        EXPECT_EQ(um(u"SELECT COUNT(*) FROM %1 WHERE data NOT LIKE '____/__/__' OR vencimento < data"_s), u"0"_s);
        EXPECT_GT(um(u"SELECT COUNT(*) FROM %1 WHERE moeda <> 'R$'"_s).toInt(), 0);
    }
    const QStringList centros = linhas(d.path(), u"SELECT DISTINCT descricao FROM pagar ORDER BY descricao"_s);
    EXPECT_TRUE(centros.contains(u"Energia elétrica"_s));
    EXPECT_EQ(linhas(d.path(), u"SELECT COUNT(*) FROM banco"_s).value(0), u"10"_s);
    // Comparing with a whole list also requires that there is exactly one account named Cofre.
    EXPECT_EQ(linhas(d.path(), u"SELECT saldo FROM banco WHERE banco = 'Cofre'"_s), QStringList{u"0,00"_s});
    // Every stored amount reads back in the program's form.
    for (const QString &v : linhas(d.path(), u"SELECT valor FROM pagar LIMIT 200"_s))
        EXPECT_TRUE(v.contains(u','));
}

TEST(Gerador, LivroGeradoAbreNaJanelaPrincipal)
{
    // A realistic book through the program's own start: login not asked, the main window with
    // every entry, totals summed here apart (partial payments included), and the ten accounts.
    Ambiente amb;
    Contexto &ctx = amb.ctx;
    gerador::Opcoes o;
    o.lancamentos = 3000;
    ASSERT_TRUE(gerador::gerarLivro(amb.pasta(), o));
    opcoes::ExibirDica.gravar(amb.config, u"0"_s);
    abrirBanco(ctx);
    // Has to come after abrirBanco, since it uses the open connection, and before the login form
    // loads.
    ctx.estado->conexao->Execute(u"UPDATE login_inicia SET exigirlogin = '0'"_s);
    registrarPrincipal(ctx);
    ctx.janela<frmlogin>()->Form_Load();
    processar();
    frmprincipal *p = ctx.achar<frmprincipal>();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());

    for (Lado lado : {Lado::Pagar, Lado::Receber}) {
        SCOPED_TRACE(lado == Lado::Pagar ? "pagar" : "receber");
        p->XTab->setCurrentIndex(lado == Lado::Pagar ? abas::Pagar : abas::Receber);  // read when first shown
        Dinheiro total, pago, pendente;
        Recordset rs;
        rs.Open(u"SELECT valor, pago, estatus FROM "_s + (lado == Lado::Pagar ? u"pagar"_s : u"receber"_s),
                ctx.estado->conexao);
        int n = 0;
        for (; !rs.eof(); rs.MoveNext(), ++n) {
            const Dinheiro v = Dinheiro::deTextoOuZero(rs.texto(u"valor"_s));
            const Dinheiro g = Dinheiro::deTextoOuZero(rs.texto(u"pago"_s));
            // A pending row of 100,00 with 30,00 paid adds 100,00 to total and 70,00 to pendente
            // but nothing to pago, so total may exceed pago plus pendente.
            total += v;
            // A pending row's partial payment is counted as still pending, not as paid.
            if (rs.texto(u"estatus"_s) == u"Pendente"_s)
                pendente += v - g;
            else
                pago += g;
        }
        ASSERT_EQ(n, 3000);
        EXPECT_EQ(p->lista(lado)->numLinhas(), n);
        // The two labels differ in wording as well as in table, so each is spelled out in full. %1
        // takes the row count first, then a single arg call fills %2 to %4.
        const QString esperado =
            lado == Lado::Pagar
                ? u"%1 cadastros  -  Total de despesas: R$ %2  -  Total pago: R$ %3  -  Total pendente: R$ %4"_s
                : u"%1 cadastrados  -  Total de lucros: R$ %2  -  Total recebido: R$ %3  -  Total pendente: R$ %4"_s;
        EXPECT_EQ((lado == Lado::Pagar ? p->lblpagarest : p->lblreceberest)->text().toStdString(),
                  esperado.arg(n).arg(total.formatar(), pago.formatar(), pendente.formatar()).toStdString());
    }
    p->XTab->setCurrentIndex(abas::CaixaBanco);
    EXPECT_EQ(p->lstcaixabanco->numLinhas(), 10);
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
}

} // namespace

namespace {

TEST(Gerador, PartesNasFormasDoCadastroEClientesAMais)
{
    QTemporaryDir a;
    gerador::Opcoes o;
    o.lancamentos = 50;
    o.clientesExtras = 25;
    gerador::Resumo r;
    ASSERT_TRUE(gerador::gerarLivro(a.path(), o, nullptr, &r));
    // The extra clients come on top of the generator's fixed list, so the expected count follows
    // that list if it grows.
    EXPECT_EQ(r.clientes, int(gerador::clientes().size()) + 25);
    for (const QString &tabela : {u"cliente"_s, u"fornecedor"_s}) {
        SCOPED_TRACE(tabela.toStdString());
        auto c = Conexao::abrirArquivo(QDir(a.path()).filePath(u"dados.fnvdb"_s), ChaveBanco::doPrograma());
        Recordset rs;
        rs.Open(u"SELECT * FROM "_s + tabela, c);
        // Stops here on an empty table, where the loop below would pass without checking anything.
        ASSERT_FALSE(rs.eof());
        const QRegularExpression cep(u"^\\d{5}-\\d{3}$"_s);
        // The optional group accepts an empty date as well as one like 1980/05/17. Only the shape
        // is checked, not whether the month or day exists.
        const QRegularExpression data(u"^(\\d{4}/\\d{2}/\\d{2})?$"_s);
        for (; !rs.eof(); rs.MoveNext()) {
            const QString tipo = rs.texto(u"tipo"_s);
            EXPECT_TRUE(tipo == u"f"_s || tipo == u"j"_s) << tipo.toStdString();
            EXPECT_TRUE(cep.match(rs.texto(u"tel"_s)).hasMatch()) << rs.texto(u"tel"_s).toStdString();
            EXPECT_TRUE(data.match(rs.texto(u"nascimento"_s)).hasMatch());
            // Goes through every column of the row: a blank field must be stored as empty text,
            // not as NULL.
            for (const QString &campo : rs.campos())
                EXPECT_FALSE(rs.campo(campo).isNull()) << campo.toStdString();
        }
    }
}

} // namespace
