#include <QFocusEvent>
#include <QTemporaryDir>

#include "core/datas.h"
#include "entries/comandosutilitarios.h"
#include "entries/frmrecibo.h"
#include "support/pdf.h"
#include "mundolancamentos.h"

using namespace finvora;
using namespace finvora::teste;

namespace {

class Recibo : public MundoLancamentos
{
protected:
    // Replaces the main list with one row holding the key, so a test may call this repeatedly to
    // move the receipt to another entry. The result can be null when no window was opened, which
    // is why callers assert on it before use.
    frmrecibo *reciboDe(qint64 codigo)
    {
        principal.listas[lista()] = {{QString::number(codigo)}};
        principal.selecionada[lista()] = 0;
        registrarLancamentos(amb.ctx);
        amb.ctx.servicos.executar(lado() == Lado::Pagar ? QStringLiteral("recibopagar") : QStringLiteral("reciboreceber"));
        return amb.ctx.achar<frmrecibo>();
    }
    QString caption() const
    {
        return lado() == Lado::Pagar ? QStringLiteral("Recibo de contas a pagar") : QStringLiteral("Recibo de contas a receber");
    }
    // The amount is the raw text stored in the entry, not a number, so a case can pass an
    // unfinished form such as "1.234,5" or plain words.
    Lancamento entrada(const QString &parte, const QString &valor)
    {
        Lancamento l = exemplo(QStringLiteral("Conserto do telhado"));
        l.parte = parte;
        l.valor = valor;
        return l;
    }
    // Gives the widget a focus-in and then a focus-out without needing real window focus.
    // sendEvent delivers before it returns, so the events can live on the stack and the text can
    // be checked right after the call.
    static void sair(QWidget *w)
    {
        QFocusEvent entrar(QEvent::FocusIn);
        QCoreApplication::sendEvent(w, &entrar);
        QFocusEvent fora(QEvent::FocusOut);
        QCoreApplication::sendEvent(w, &fora);
    }
};

TEST_P(Recibo, PreencheDoLancamentoSelecionado)
{
    const bool pagar = lado() == Lado::Pagar;
    // The payable side shows the bare amount and the receivable side adds the currency: "1.234,5"
    // becomes "1.234,50" or "R$ 1.234,50". Text that is not a number, such as "a combinar", must
    // come through unchanged on both sides.
    const struct
    {
        const char16_t *valor, *mostrado;
    } casos[] = {
        {u"1.234,5", pagar ? u"1.234,50" : u"R$ 1.234,50"},
        {u"00,00", pagar ? u"0,00" : u"R$ 0,00"},
        {u"12.345.678,9", pagar ? u"12.345.678,90" : u"R$ 12.345.678,90"},
        {u"a combinar", u"a combinar"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.valor).toStdString());
        // Each pass adds a new entry instead of changing the last one, so a field left over from
        // the previous pass would fail the comparison.
        const qint64 k = inserir(entrada(QStringLiteral("Zélia Lima"), QString::fromUtf16(c.valor)));
        frmrecibo *r = reciboDe(k);
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->isVisible());
        EXPECT_EQ(r->windowTitle(), caption());
        // The two names trade places with the side: the entry's party is the one paid on a payable
        // entry and the one who pays on a receivable entry. The other field gets the fixed prompt
        // for the user's own name.
        EXPECT_EQ(r->txtpagamento->text(), pagar ? QStringLiteral("Zélia Lima") : QStringLiteral("Seu nome e ou empresa"));
        EXPECT_EQ(r->txtrecibo->text(), pagar ? QStringLiteral("Seu nome e ou empresa") : QStringLiteral("Zélia Lima"));
        EXPECT_EQ(r->txtreferente->text(), QStringLiteral("Conserto do telhado"));
        EXPECT_EQ(r->txtvalor->text(), QString::fromUtf16(c.mostrado));
        EXPECT_EQ(r->txtdata->texto(), QStringLiteral("17/12/2026"));  // the day it is made, not the entry's
        EXPECT_EQ(amb.ctx.estado->codigoselecionado, k);
    }
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
}

TEST_P(Recibo, ImprimeAsLinhasExatas)
{
    const qint64 k = inserir(entrada(QStringLiteral("Zélia Lima"), QStringLiteral("1.234,5")));
    frmrecibo *r = reciboDe(k);
    ASSERT_NE(r, nullptr);
    r->cmdImprimir->click();
    r->cmdImprimir->click();  // two presses, two receipts
    const auto docs = amb.ctx.impressao.documentos();
    ASSERT_EQ(docs.size(), 2);

    const bool pagar = lado() == Lado::Pagar;
    const QString cinco(5, u' ');
    // Positions matter here: an empty QString stands for a line that leaves no recorded text,
    // while " " is a text that is recorded. The date sits at index 16, which other tests read
    // through linhas().at(16).
    const QStringList esperado{
        u' ' + caption(),
        u' ' + QString(77, u'_'),
        QStringLiteral(" "),
        QStringLiteral("  Pagamento para:"),
        cinco + (pagar ? QStringLiteral("Zélia Lima") : QStringLiteral("Seu nome e ou empresa")),
        QString(),
        QStringLiteral("  Recibo de:"),
        cinco + (pagar ? QStringLiteral("Seu nome e ou empresa") : QStringLiteral("Zélia Lima")),
        QString(),
        QStringLiteral("  Referênte a:"),
        cinco + QStringLiteral("Conserto do telhado"),
        QStringLiteral(" "),
        QStringLiteral("  Valor:"),
        QStringLiteral("     R$ 1.234,50"),  // both sides print the amount with its currency
        QString(),
        QStringLiteral("  Data:"),
        QStringLiteral("     17/12/2026"),
        QStringLiteral(" "),
        QString(60, u' ') + QStringLiteral("Assinatura") + QString(8, u' '),
        QString(37, u' ') + QString(42, u'_'),
        u' ' + QString(78, u'_'),
        QStringLiteral("Gerado quinta-feira, 17 de dezembro de 2026 às 10:30:00"),
        QString(),
        QStringLiteral("Finvora"),
        QStringLiteral("Copyright © Finvora. Todos os direitos reservados."),
    };
    // The recorder keeps the printed texts; an empty line only moves the position down. Each
    // text must stand on its own line, at the line the receipt gives it.
    for (const DocumentoImpresso &doc : docs) {
        QList<OperacaoImpressa> textos;
        for (const OperacaoImpressa &o : doc)
            if (o.tipo == OperacaoImpressa::Tipo::Texto)
                textos << o;
            else
                EXPECT_EQ(o.tipo, OperacaoImpressa::Tipo::FimDocumento);  // one page, no breaks
        // Two texts are needed to measure the line height below.
        ASSERT_GE(textos.size(), 2);
        // The first two expected lines are both non-empty and adjacent, so their distance is
        // exactly one line. If a blank line came between them, the indexes computed from this
        // height would be wrong.
        const double altura = textos[1].y - textos[0].y;
        ASSERT_GT(altura, 0);
        QStringList linhas;
        for (const OperacaoImpressa &o : textos) {
            const int n = int(std::lround((o.y - textos[0].y) / altura));
            while (linhas.size() < n)
                linhas << QString();
            // Two texts drawn on the same line would both be appended without padding, which
            // shifts the list and makes the comparison fail.
            linhas << o.texto;
            EXPECT_EQ(o.x, 0);
        }
        EXPECT_EQ(linhas, esperado);
    }
}

TEST_P(Recibo, ImprimeEmPdf)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("recibo.pdf"));
    // The destination has to be replaced before the print button is pressed.
    amb.ctx.impressao = DestinoImpressao::pdf(arquivo);
    const qint64 k = inserir(entrada(QStringLiteral("Zélia Lima"), QStringLiteral("1.234,5")));
    frmrecibo *r = reciboDe(k);
    ASSERT_NE(r, nullptr);
    r->cmdImprimir->click();
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
    const QStringList paginas = paginasDoPdf(arquivo);
    ASSERT_EQ(paginas.size(), 1);
    // Checks presence only; exact spacing and order are covered by ImprimeAsLinhasExatas.
    for (const QString &t : {caption(), QStringLiteral("Pagamento para:"), QStringLiteral("Zélia Lima"),
                             QStringLiteral("Referênte a:"), QStringLiteral("Conserto do telhado"),
                             QStringLiteral("R$ 1.234,50"), QStringLiteral("17/12/2026"), QStringLiteral("Assinatura"),
                             QStringLiteral("Finvora")})
        EXPECT_TRUE(paginas[0].contains(t)) << t.toStdString();
}

TEST_P(Recibo, NuncaImprimeOLancamentoAnterior)
{
    const qint64 a = inserir(entrada(QStringLiteral("Zélia Lima"), QStringLiteral("900,00")));
    const qint64 b = inserir(entrada(QStringLiteral("José Conceição"), QStringLiteral("50,00")));
    ASSERT_NE(reciboDe(a), nullptr);

    // The entry was removed meanwhile, which closed the shared connection.
    principal.listas[lista()] = {{QString::number(a)}, {QString::number(b)}};
    // Row 1 is the entry of José, the one to be removed.
    principal.selecionada[lista()] = 1;
    // The answer is queued first because the removal asks its question during the call.
    amb.interacao.responder(Resposta::Sim);
    removerLancamento(amb.ctx, lado());
    ASSERT_FALSE(amb.ctx.estado->conexao->aberta());
    // Drops the removal question, so the counts below cover messages from the receipt alone.
    amb.interacao.limpar();

    // The receipt of another entry is read on a connection opened again.
    frmrecibo *r = reciboDe(a);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
    // The side decides which field holds the party, so both are joined before searching.
    EXPECT_TRUE(QString(r->txtpagamento->text() + r->txtrecibo->text()).contains(QStringLiteral("Zélia Lima")));

    // The removed one cannot be read: the user is told, and no field keeps Zélia's data.
    r = reciboDe(b);
    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    EXPECT_EQ(amb.interacao.vistas()[0].texto,
              QStringLiteral("O item selecionado não foi encontrado no banco de dados, ele pode ter sido removido."));
    // The window can still print after the failed read, so the check goes through the printed
    // texts as well as the message. Name, amount and description of the earlier entry are searched
    // for separately.
    r->cmdImprimir->click();
    const auto docs = amb.ctx.impressao.documentos();
    ASSERT_EQ(docs.size(), 1);
    for (const OperacaoImpressa &o : docs[0]) {
        EXPECT_FALSE(o.texto.contains(QStringLiteral("Zélia"))) << o.texto.toStdString();
        EXPECT_FALSE(o.texto.contains(QStringLiteral("900"))) << o.texto.toStdString();
        EXPECT_FALSE(o.texto.contains(QStringLiteral("telhado"))) << o.texto.toStdString();
    }

    // An empty main list: the window shows with the side's caption and nothing of an entry.
    amb.interacao.limpar();
    // Fills the window again first; otherwise the empty fields checked below could be left from
    // the failed read.
    r = reciboDe(a);
    ASSERT_EQ(r->txtreferente->text(), QStringLiteral("Conserto do telhado"));
    principal.listas[lista()].clear();
    // Runs the command directly because reciboDe would put a row back in the list. The same window
    // pointer is read afterwards, so the command has to reuse the open window.
    amb.ctx.servicos.executar(lado() == Lado::Pagar ? QStringLiteral("recibopagar") : QStringLiteral("reciboreceber"));
    EXPECT_EQ(r->windowTitle(), caption());
    EXPECT_EQ(r->txtreferente->text(), QString());
    EXPECT_EQ(r->txtvalor->text(), QString());
    EXPECT_EQ(r->txtdata->texto(), QStringLiteral("17/12/2026"));
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
}

TEST_P(Recibo, CaixaDeValorGuardaAMoedaAoSair)
{
    const qint64 k = inserir(entrada(QStringLiteral("Zélia Lima"), QStringLiteral("10,00")));
    frmrecibo *r = reciboDe(k);
    ASSERT_NE(r, nullptr);
    // Leaving the box formats the amount with currency on both sides, even though the payable side
    // was filled without it. An empty box becomes zero, ",5" gains its leading zero, and an amount
    // already formatted stays the same.
    const struct
    {
        const char *digitado, *depois;
    } casos[] = {{"1234,5", "R$ 1.234,50"}, {"", "R$ 0,00"}, {",5", "R$ 0,50"}, {"R$ 7,00", "R$ 7,00"}};
    for (const auto &c : casos) {
        r->txtvalor->setText(QString::fromLatin1(c.digitado));
        sair(r->txtvalor);
        EXPECT_EQ(r->txtvalor->text(), QString::fromLatin1(c.depois)) << c.digitado;
    }
    // An empty date prints its caption and five blanks.
    r->txtdata->limpar();
    EXPECT_EQ(r->linhas().at(16), QStringLiteral("     "));
}

TEST_P(Recibo, FalhaDeImpressoraAvisa)
{
    const qint64 k = inserir(entrada(QStringLiteral("Zélia Lima"), QStringLiteral("10,00")));
    frmrecibo *r = reciboDe(k);
    ASSERT_NE(r, nullptr);
    // Set after the window has loaded its entry, so the one message expected below comes from the
    // printing.
    amb.ctx.impressao.simularImpressora(false);
    r->cmdImprimir->click();
    ASSERT_EQ(amb.interacao.vistas().size(), 1);
    EXPECT_EQ(amb.interacao.vistas()[0].texto,
              QStringLiteral("Ocorreu um erro ao tentar imprimir, verifique se a impressora está ligada e conectada ao computador"));
    EXPECT_EQ(amb.interacao.vistas()[0].icone, Icone::Critico);
    // The window stays open with its data, so the user can try again.
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(r->txtreferente->text(), QStringLiteral("Conserto do telhado"));
}

TEST_P(Recibo, DataQueNaoExisteNaoImprime)
{
    const qint64 k = inserir(entrada(QStringLiteral("Zélia Lima"), QStringLiteral("10,00")));
    frmrecibo *r = reciboDe(k);
    ASSERT_NE(r, nullptr);
    // Writes into the editor without a focus change, so the print button itself has to reject the
    // day.
    r->txtdata->editor()->setText(QStringLiteral("31/02/2027"));
    r->cmdImprimir->click();
    EXPECT_EQ(amb.interacao.textos(), QStringList(QStringLiteral("Os seguintes dados são inválidos: \n\nData")));
    EXPECT_TRUE(amb.ctx.impressao.documentos().empty());
    // The date on screen is the date printed, typed and not yet left.
    amb.interacao.limpar();
    r->txtdata->editor()->setText(QStringLiteral("3/1/2027"));
    r->cmdImprimir->click();
    EXPECT_TRUE(amb.interacao.vistas().isEmpty());
    // One document in total, which also shows that the rejected press above added none.
    ASSERT_EQ(amb.ctx.impressao.documentos().size(), 1u);
    EXPECT_EQ(r->linhas().at(16), QStringLiteral("     03/01/2027"));
}

// Tests written with TEST_P run only through this instantiation, once for each value in lados.
INSTANTIATE_TEST_SUITE_P(Lados, Recibo, lados, nomeLado);

} // namespace
