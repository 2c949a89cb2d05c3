/*
 * Checks how Recordset gives back what SQLite stored: typed values by name or place, text, and raw
 * UTF-8 bytes. Each test starts from a new encrypted file whose table t holds four rows, opens its
 * record sets on the shared connection and walks them with the Move methods. One test only reads,
 * one changes, deletes and adds rows, and one reads thousands by place.
 */
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/bd.h"

using namespace finvora;
using namespace Qt::StringLiterals;

namespace {

/// A data file of its own with one table holding a field of every kind.
class CamposDoRecordset : public ::testing::Test
{
protected:
    // Row 1 has a value of every kind, row 2 sets NULL beside an empty text, row 3 has the reverse
    // with a NULL text and an empty blob, and row 4 holds a very large real.
    void SetUp() override
    {
        c = Conexao::criar();
        c->Open(dir.filePath(u"campos.fnvdb"_s), ChaveBanco::doPrograma(), true);
        c->executarScript(u"CREATE TABLE t (n INTEGER, r REAL, s TEXT COLLATE SEMCAIXA, b BLOB);"
                          u"INSERT INTO t VALUES (1, 2.5, 'Ação', x'00ff');"
                          u"INSERT INTO t VALUES (2, NULL, '', NULL);"
                          u"INSERT INTO t VALUES (3, -0.125, NULL, x'');"
                          u"INSERT INTO t VALUES (4, 1e300, 'quatro', x'41');"_s);
    }
    // Walks the whole record set and leaves it at EOF, so a caller has to move again before
    // reading a field.
    std::vector<QString> coluna(Recordset &rs, int i)
    {
        std::vector<QString> r;
        for (rs.MoveFirst(); !rs.eof(); rs.MoveNext())
            r.push_back(rs.textoNa(i));
        return r;
    }

    // Declared before the connection so that it is destroyed after it: the file is let go before
    // its directory is removed.
    QTemporaryDir dir;
    std::shared_ptr<Conexao> c;
};

TEST_F(CamposDoRecordset, CadaTipoVoltaComoFoiGravado)
{
    Recordset rs;
    rs.Open(u"SELECT n, r, s, b FROM t ORDER BY n"_s, c);
    ASSERT_EQ(rs.RecordCount(), 4);

    // Row 1: every kind with a value.
    EXPECT_EQ(rs.campo(u"n"_s).typeId(), QMetaType::LongLong);
    EXPECT_EQ(rs.campo(u"n"_s).toLongLong(), 1);
    EXPECT_EQ(rs.campo(u"r"_s).typeId(), QMetaType::Double);
    EXPECT_EQ(rs.campo(u"r"_s).toDouble(), 2.5);
    EXPECT_EQ(rs.campo(u"s"_s).typeId(), QMetaType::QString);
    EXPECT_EQ(rs.campo(u"s"_s).toString(), u"Ação"_s);
    EXPECT_EQ(rs.campo(u"b"_s).typeId(), QMetaType::QByteArray);
    // The length is given because the first byte is zero, which would end the literal as a C
    // string.
    EXPECT_EQ(rs.campo(u"b"_s).toByteArray(), QByteArray("\x00\xff", 2));
    EXPECT_EQ(rs.textoNa(0), u"1"_s);
    EXPECT_EQ(rs.textoNa(1), u"2.5"_s);
    EXPECT_EQ(rs.textoNa(2), u"Ação"_s);
    // Bytes are given only for stored text.
    EXPECT_FALSE(rs.utf8Na(0).has_value());
    EXPECT_FALSE(rs.utf8Na(1).has_value());
    EXPECT_FALSE(rs.utf8Na(3).has_value());
    ASSERT_TRUE(rs.utf8Na(2).has_value());
    EXPECT_EQ(rs.utf8Na(2)->toByteArray(), QByteArray("Ação"));

    // Row 2: empty text is not NULL; NULL reads as a null text and an invalid value.
    rs.MoveNext();
    EXPECT_FALSE(rs.campo(u"r"_s).isValid());
    EXPECT_TRUE(rs.textoNa(1).isNull());
    // utf8Na has three answers: no value for a field that is not text, a null view for NULL, and a
    // view that is empty but not null for ''.
    ASSERT_TRUE(rs.utf8Na(1).has_value());
    EXPECT_TRUE(rs.utf8Na(1)->isNull());
    EXPECT_TRUE(rs.campo(u"s"_s).isValid());
    EXPECT_EQ(rs.campo(u"s"_s).toString(), QString());
    EXPECT_FALSE(rs.textoNa(2).isNull());
    EXPECT_TRUE(rs.textoNa(2).isEmpty());
    ASSERT_TRUE(rs.utf8Na(2).has_value());
    EXPECT_FALSE(rs.utf8Na(2)->isNull());
    EXPECT_TRUE(rs.utf8Na(2)->isEmpty());

    // Row 3: an empty blob is a blob; text of a real as the variant writes it.
    rs.MoveNext();
    EXPECT_EQ(rs.campo(u"b"_s).typeId(), QMetaType::QByteArray);
    EXPECT_TRUE(rs.campo(u"b"_s).toByteArray().isEmpty());
    EXPECT_EQ(rs.textoNa(1), QVariant(-0.125).toString());
    EXPECT_TRUE(rs.textoNa(2).isNull());

    rs.MoveLast();
    EXPECT_EQ(rs.textoNa(1), QVariant(1e300).toString());
    // The column is named s, so this also shows that names are found whatever their letter case.
    EXPECT_EQ(rs.texto(u"S"_s), u"quatro"_s);
    // Places run from 0 to 3 for the four columns.
    EXPECT_THROW(rs.utf8Na(4), ErroBD);
    EXPECT_THROW(rs.utf8Na(-1), ErroBD);
    rs.MoveNext();
    EXPECT_THROW(rs.utf8Na(0), ErroBD);  // at EOF
}

TEST_F(CamposDoRecordset, LinhasGravadasApagadasENovasMantemAsOutras)
{
    Recordset rs;
    rs.Open(u"SELECT n, s FROM t ORDER BY n"_s, c, {}, Trava::Otimista);
    ASSERT_EQ(rs.RecordCount(), 4);

    // A pending change is what the fields show, before and after it is written.
    rs.MoveNext();
    rs.definir(u"s"_s, u"dois"_s);
    // The new text is not stored yet, so there are no bytes to give, although textoNa already
    // shows it.
    EXPECT_FALSE(rs.utf8Na(1).has_value());
    EXPECT_EQ(rs.textoNa(1), u"dois"_s);
    rs.Update();
    EXPECT_EQ(rs.textoNa(1), u"dois"_s);
    EXPECT_EQ(rs.campo(u"n"_s).toLongLong(), 2);
    EXPECT_EQ(rs.textoNa(0), u"2"_s);

    // The first row is deleted: the others keep their fields and places.
    rs.MoveFirst();
    // No move follows the deletion: the record set must already stand on the row with n = 2.
    rs.Delete();
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.textoNa(0), u"2"_s);
    EXPECT_EQ(rs.textoNa(1), u"dois"_s);

    rs.AddNew();
    rs.definir(u"n"_s, 5);
    rs.definir(u"s"_s, u"cinco"_s);
    rs.Update();
    EXPECT_EQ(rs.RecordCount(), 4);
    EXPECT_EQ(coluna(rs, 0), (std::vector<QString>{u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
    // QString() equals any empty text here, so this line checks places and contents, not whether
    // the value is null.
    EXPECT_EQ(coluna(rs, 1), (std::vector<QString>{u"dois"_s, QString(), u"quatro"_s, u"cinco"_s}));
    rs.MoveLast();
    EXPECT_EQ(rs.campo(u"n"_s).toLongLong(), 5);

    // The file holds the same.
    Recordset leitura;
    leitura.Open(u"SELECT n, s FROM t ORDER BY n"_s, c);
    EXPECT_EQ(coluna(leitura, 1), (std::vector<QString>{u"dois"_s, QString(), u"quatro"_s, u"cinco"_s}));

    // Closed, it holds nothing.
    rs.Close();
    EXPECT_EQ(rs.RecordCount(), -1);
    EXPECT_THROW(rs.utf8Na(0), ErroBD);
}

TEST_F(CamposDoRecordset, MuitasLinhasLidasPorLugar)
{
    c->Execute(u"DELETE FROM t"_s);
    {
        // One transaction covers the 3,000 insertions, which would otherwise each commit on their
        // own.
        Transacao tr(*c);
        for (int i = 0; i < 3000; ++i)
            c->Execute(u"INSERT INTO t (n, s) VALUES (?, ?)"_s, {i, u"linha ç %1"_s.arg(i)});
        tr.confirmar();
    }
    Recordset rs;
    // Descending order makes place and number differ: place 0 holds 2999, so returning the place
    // instead of the field would fail.
    rs.Open(u"SELECT s, n FROM t ORDER BY n DESC"_s, c);
    ASSERT_EQ(rs.RecordCount(), 3000);
    int esperado = 2999;
    for (; !rs.eof(); rs.MoveNext(), --esperado) {
        ASSERT_EQ(rs.textoNa(0), u"linha ç %1"_s.arg(esperado));
        // The "ç" takes two bytes in UTF-8, so a length counted in characters would cut the text
        // short.
        ASSERT_EQ(QString::fromUtf8(*rs.utf8Na(0)), u"linha ç %1"_s.arg(esperado));
        ASSERT_EQ(rs.campoNa(1).toLongLong(), esperado);
    }
}

} // namespace
