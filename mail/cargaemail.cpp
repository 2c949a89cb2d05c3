// The data of both mails: the report's sections in the attachment and the statistics in the body.
#include <QLabel>
#include <QRadioButton>
#include <QCheckBox>

#include "core/datas.h"
#include "core/dinheiro.h"
#include "core/textobytes.h"
#include "core/totaisestatus.h"
#include "foundation/camposregistro.h"
#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/frmcarregando.h"
#include "mail/frmviaemail.h"
#include "platform/bd.h"
#include "platform/escritortexto.h"
#include "platform/listaview.h"
#include "platform/pastas.h"

namespace finvora {

namespace {

// A filter and its bound values, kept together because the placeholders in `sql` take `valores` in
// order.
struct Condicao
{
    QString sql;  // " WHERE …" or ""
    Valores valores;
};

// With "Pendente" and dates the text is " WHERE estatus LIKE ? AND data BETWEEN ? AND ?", with
// three values. The two date fields are read only when `porData` is set, and an empty `estatus`
// means no status condition.
Condicao condicao(const QString &estatus, bool porData, const CampoData *inicio, const CampoData *fim)
{
    QStringList partes;
    Condicao c;
    if (!estatus.isEmpty()) {
        partes << QStringLiteral("estatus LIKE ?");
        c.valores << estatus;
    }
    // Comes after the status in both lists, so that text and values stay in step.
    if (porData) {
        partes << QStringLiteral("data BETWEEN ? AND ?");
        // An empty field bounds with an empty text, as the stored dates compare.
        c.valores << (inicio->data().isValid() ? dataParaGravar(inicio->data()) : QString())
                  << (fim->data().isValid() ? dataParaGravar(fim->data()) : QString());
    }
    // Without conditions `sql` stays empty and can be appended to a SELECT as it is, which then
    // reads the whole table.
    if (!partes.isEmpty())
        c.sql = QStringLiteral(" WHERE ") + partes.join(QStringLiteral(" AND "));
    return c;
}

std::shared_ptr<Conexao> abrirConexao(Contexto &ctx)
{
    const auto c = conexaoDoTrabalho(ctx);
    return c;
}

QString dinheiroComSinal(Dinheiro d)
{
    return d.formatarMoedaComSinal();
}

// The closing line shared by all three sections; the bank section puts a line of its own before
// it.
QString linhaTotais(const TotaisEstatus &t)
{
    return QStringLiteral("Valor total: ") + dinheiroComSinal(t.total) + QStringLiteral(" - Total concluído: ")
        + dinheiroComSinal(t.concluido) + QStringLiteral(" - Total pendente: ") + dinheiroComSinal(t.pendente);
}

// One table of the report: which list, label and columns, and how its rows become cells.
struct SecaoRelatorio
{
    // Goes straight into the SELECT text, so it has to be a constant table name and never user
    // input.
    const char16_t *tabela;
    const char16_t *titulo;
    ListaView *lista;
    QLabel *rotulo;
    bool bancario;
    // The column naming the other party. It is null for the bank section, whose column list does
    // not use it.
    const char16_t *parte;  // fornecedor / cliente
};

// The cells of one section as the list shows them, one after another in a single text: the
// attachment is written from them as they are, and the hidden list makes a cell's text only
// when asked. A long report then costs no text per cell to make and none to free.
class CelulasSecao final : public FonteLinhas
{
public:
    // `colunas` must be above zero, because tamanho() divides by it. Every row must close exactly
    // that many cells, or all the cells after it shift.
    explicit CelulasSecao(int colunas) : m_colunas(colunas) {}

    /// The text the next cell is written into; fechar() ends the cell.
    QString &texto() { return m_texto; }
    // Only ends are stored, since a cell starts where the previous one ended: "12", "" and "Luz"
    // give 2, 2, 5, and the empty cell is the one whose end repeats.
    void fechar() { m_fins.push_back(m_texto.size()); }
    /// A field as it is stored (NULL is an empty cell).
    void celula(QByteArrayView campo)
    {
        // ASCII bytes mean the same in Latin-1 and UTF-8, so they are appended without decoding;
        // anything else has to be decoded as UTF-8.
        if (bytes::soAscii(campo))
            m_texto += QLatin1StringView(campo.data(), campo.size());
        else
            m_texto += m_acentuados.texto(campo);  // "Concluído", "Depósito"...: decoded once
        fechar();
    }
    void celula(const QString &texto)
    {
        m_texto += texto;
        fechar();
    }

    // Returns a view into m_texto, which holds only until more text is appended. A column out of
    // range gives an empty view, but the row is not checked and must be below tamanho().
    QStringView celula(qsizetype linha, int coluna) const
    {
        if (coluna < 0 || coluna >= m_colunas)
            return {};
        // With 9 columns, row 2 and column 3 give cell 21, which runs from m_fins[20] to
        // m_fins[21]. Cell 0 has no predecessor and starts at 0.
        const size_t i = size_t(linha) * size_t(m_colunas) + size_t(coluna);
        const qsizetype inicio = i ? m_fins[i - 1] : 0;
        return QStringView(m_texto).sliced(inicio, m_fins[i] - inicio);
    }
    // The division drops a remainder, so a row still being written is not counted until its last
    // cell is closed.
    int tamanho() const override { return int(m_fins.size() / size_t(m_colunas)); }
    QString texto(int linha, int coluna) const override { return celula(linha, coluna).toString(); }
    QString chave(int) const override { return {}; }
    // Copies each cell into a string of its own, so the result does not depend on the buffer.
    LinhaLista linha(int linha) const override
    {
        LinhaLista l;
        l.textos.reserve(m_colunas);
        for (int c = 0; c < m_colunas; ++c)
            l.textos.append(celula(linha, c).toString());
        return l;
    }

private:
    int m_colunas;
    QString m_texto;
    TextosRepetidos m_acentuados;
    std::vector<qsizetype> m_fins;  // where each cell ends in m_texto, row after row
};

} // namespace

// Handles each chosen section in turn: reads the table, fills its list and label, then writes it
// to `saida`. False with an empty `erro` means the user has already been told; otherwise `erro`
// holds the database's message. A failure in a later section does not take back what earlier ones
// wrote to `saida`.
bool frmviaemail::CarregarDadosRelatorio(EscritorTexto &saida, QString *erro)
{
    Progresso progresso(m_ctx);
    QString estatus;
    // An empty status stands for all rows. Once "all" is unchecked, whatever is not the pending
    // option filters by "Concluído".
    if (!opttodosret->isChecked())
        estatus = optpendentesret->isChecked() ? QStringLiteral("Pendente") : QStringLiteral("Concluído");
    const Condicao cond = condicao(estatus, chkpordata->isChecked(), cboinicioret, cbofinalret);
    const SecaoRelatorio secoes[] = {
        {u"pagar", u"CONTAS A PAGAR", lstpagar, lblpagar, false, u"fornecedor"},
        {u"receber", u"CONTAS A RECEBER", lstreceber, lblreceber, false, u"cliente"},
        {u"bancario", u"MOVIMENTO BANCÁRIO", lstmovimento, lblmovimento, true, nullptr},
    };
    // Matched to `secoes` by position, so both arrays must keep the same order.
    const bool incluir[] = {incluirpagar, incluirreceber, incluirbancario};
    try {
        std::shared_ptr<Conexao> conexao;
        for (int s = 0; s < 3; ++s) {
            if (!incluir[s])
                continue;
            const SecaoRelatorio &sec = secoes[s];
            // Opened at the first section included and shared by the later ones; with no section
            // chosen, no connection is asked for.
            if (!conexao)
                conexao = abrirConexao(m_ctx);
            // Read first: a table that cannot be read leaves no section behind. Nothing yields
            // while the statement runs: a read left open would hold off the user's writes.
            Leitor l(conexao, QStringLiteral("SELECT * FROM ") + QString::fromUtf16(sec.tabela) + cond.sql,
                     cond.valores);
            // The order here fixes what each `idx` position means below: amount and status are 5
            // and 6 in the bank table, 6 and 7 in the others. Looking columns up by name keeps
            // this independent of the column order that SELECT * returns.
            const QStringList nomes = sec.bancario
                ? QStringList{QStringLiteral("código"), QStringLiteral("data"), QStringLiteral("movimento"),
                              QStringLiteral("origem"), QStringLiteral("destino"), QStringLiteral("valor"),
                              QStringLiteral("estatus"), QStringLiteral("informacoes")}
                : QStringList{QStringLiteral("código"), QStringLiteral("data"), QStringLiteral("descricao"),
                              QStringLiteral("documento"), QString::fromUtf16(sec.parte),
                              QStringLiteral("vencimento"), QStringLiteral("valor"), QStringLiteral("estatus"),
                              QStringLiteral("origem"), QStringLiteral("moeda")};
            // Ten places fit the longer list; the bank section uses eight of them.
            int idx[10];
            for (int i = 0; i < int(nomes.size()); ++i) {
                idx[i] = l.indiceColuna(nomes[i]);
                // Checked before the first row, so a missing column ends the section before its
                // list or the attachment is touched. The message reaches the caller through the
                // ErroBD handler below.
                if (idx[i] < 0)
                    throw ErroBD(QStringLiteral("O campo %1 não existe na tabela %2.")
                                     .arg(nomes[i], QString::fromUtf16(sec.tabela)));
            }
            static const QByteArray deposito8 = QStringLiteral("Depósito").toUtf8();
            static const QByteArray retirada8 = QStringLiteral("Retirada").toUtf8();
            // Payables and receivables read ten fields but show nine cells, because the currency
            // is joined to the amount. The bank section shows its eight fields one to one.
            auto fonte = std::make_unique<CelulasSecao>(sec.bancario ? 8 : 9);
            // Stays valid after `fonte` is moved into the list: ownership changes hands, but the
            // object keeps its address. The export below reads through it, so the list has to hold
            // the source until then.
            CelulasSecao &celulas = *fonte;
            TotaisEstatus totais;
            Dinheiro deposito, retirada, transferencia;
            // Dates recur down the table: each distinct one is made once.
            TextosRepetidos datas;
            while (l.proxima()) {
                const QByteArrayView valor = l.utf8(idx[sec.bancario ? 5 : 6]);
                const QByteArrayView estatusLinha = l.utf8(idx[sec.bancario ? 6 : 7]);
                // Empty when the text is not an amount; the row is still shown and still passed to
                // the totals, without a value.
                const std::optional<Dinheiro> lido = bytes::lerValor(valor);
                // The amount in its currency ("R$ 1.234,56"); text that is not an amount as it is.
                const auto celulaValor = [&](QByteArrayView moeda) {
                    // Writes straight into the shared buffer, so nothing else may append a cell
                    // before fechar() ends this one.
                    QString &t = celulas.texto();
                    bytes::acrescentar(t, moeda);
                    t += QLatin1Char(' ');
                    if (lido)
                        bytes::acrescentarFormatado(t, *lido);
                    else
                        bytes::acrescentar(t, valor);
                    celulas.fechar();
                };
                celulas.celula(l.utf8(idx[0]));
                celulas.celula(datas.data(l.utf8(idx[1])));
                if (sec.bancario) {
                    const QByteArrayView movimento = l.utf8(idx[2]);
                    celulas.celula(movimento);
                    celulas.celula(l.utf8(idx[3]));
                    celulas.celula(l.utf8(idx[4]));
                    // The bank columns read here include no currency, so the symbol is fixed.
                    celulaValor(QByteArrayView("R$"));
                    celulas.celula(estatusLinha);
                    celulas.celula(l.utf8(idx[7]));
                    // Rounded per row before adding, so the sums are made of rounded amounts. Text
                    // that is not an amount adds zero.
                    const Dinheiro d = lido ? lido->arredondado() : Dinheiro();
                    // Compares bytes with the exact spelling, accent and letter case included;
                    // every kind other than these two spellings goes into the transfer sum.
                    if (movimento == deposito8)
                        deposito += d;
                    else if (movimento == retirada8)
                        retirada += d;
                    else
                        transferencia += d;
                } else {
                    celulas.celula(l.utf8(idx[2]));
                    celulas.celula(l.utf8(idx[3]));
                    celulas.celula(l.utf8(idx[4]));
                    celulas.celula(datas.data(l.utf8(idx[5])));
                    // The currency is the last field looked up but is shown here, ahead of the
                    // amount, so the cells follow display order and not `idx` order.
                    celulaValor(l.utf8(idx[9]));
                    celulas.celula(estatusLinha);
                    celulas.celula(l.utf8(idx[8]));
                }
                // Pending as the "Apenas Pendentes" filter finds it, whatever the letter case.
                totais.somar(TotaisEstatus::situacaoUtf8(estatusLinha, RegraEstatus::Minusculas),
                             lido ? std::optional(lido->arredondado()) : std::nullopt);
            }
            const int n = celulas.tamanho();
            // Progress jumps to full in one step after the read, because the row count is known
            // only then and nothing is reported while the statement runs.
            progresso.definirMaximo(n);
            progresso.definir(n);
            sec.lista->preencher(std::move(fonte));
            QString texto = linhaTotais(totais);
            // The bank text gets two lines, the sums by kind above the common totals; the label
            // takes them with the line break inside.
            if (sec.bancario)
                texto = QStringLiteral("Total depósito: ") + dinheiroComSinal(deposito)
                    + QStringLiteral(" - Total retirada: ") + dinheiroComSinal(retirada)
                    + QStringLiteral(" - Total transferência: ") + dinheiroComSinal(transferencia)
                    + QLatin1Char('\n') + texto;
            sec.rotulo->setText(texto);

            saida.linha();
            saida.linha(QString::fromUtf16(sec.titulo));
            saida.linha(QString(48, QLatin1Char('-')));
            // The headings come from the list and the cells from the source, so the list's columns
            // must stand in the order the cells were appended above.
            QStringList titulos;
            for (int c = 0; c < sec.lista->numColunas(); ++c)
                titulos << sec.lista->tituloColuna(c);
            m_relatorios.exportarTXT(
                titulos, n, [&celulas](qsizetype linha, int coluna) { return celulas.celula(linha, coluna); }, true,
                saida);
            saida.linha();
            // Written line by line, so the break inside the bank text becomes a line end of
            // `saida`.
            for (const QString &l : texto.split(QLatin1Char('\n')))
                saida.linha(l);
        }
    } catch (const BancoNaoAberto &) {
        if (erro)
            erro->clear();  // ConectarBD has told why
        return false;
    } catch (const ErroBD &e) {
        if (erro)
            *erro = e.descricao();
        return false;
    }
    return true;
}

QString frmviaemail::caminhoAnexo()
{
    return Pastas::arquivo(QStringLiteral("relatório via-email.txt"));
}

// Appends one HTML block per chosen table to `corpo` without clearing it first, so the caller
// decides what stands before them. False and `erro` mean the same as in CarregarDadosRelatorio,
// and blocks added before a failure stay in `corpo`.
bool frmviaemail::CarregarDadosEstatisticas(QString &corpo, QString *erro)
{
    Progresso progresso(m_ctx);
    // No status condition here: the status only decides which figures a row counts in.
    const Condicao cond = condicao(QString(), chkpordatasest->isChecked(), cbodata1est, cbodata2est);
    struct Tabela
    {
        const char16_t *nome;
        const char16_t *cabecalho;
        bool incluir;
        // Whether a horizontal rule closes the block. It belongs to the table, so it is drawn even
        // when no other block follows.
        bool regua;
    };
    const Tabela tabelas[] = {
        {u"pagar", u"> Contas a pagar<br><br>", incluirpagar, true},
        {u"receber", u"> Contas a receber<br><br>", incluirreceber, true},
        {u"bancario", u"> Movimento bancario<br><br>", incluirbancario, false},
    };
    const auto reais = [](Dinheiro d) -> QString { return QStringLiteral("R$ ") + d.formatar(); };
    try {
        std::shared_ptr<Conexao> conexao;
        for (const Tabela &t : tabelas) {
            if (!t.incluir)
                continue;
            if (!conexao)
                conexao = abrirConexao(m_ctx);
            // Nothing yields while the statement runs: a read left open would hold off the user's writes.
            Leitor l(conexao, QStringLiteral("SELECT estatus, valor FROM ") + QString::fromUtf16(t.nome) + cond.sql,
                     cond.valores);
            TotaisEstatus totais;
            // Positions 0 and 1 follow the SELECT list above, so changing that list means changing
            // them too.
            while (l.proxima())
                totais.adicionarUtf8(l.utf8(0), l.utf8(1), RegraEstatus::SemCaixa);
            progresso.definirMaximo(int(totais.quantidade));
            progresso.definir(int(totais.quantidade));
            // Text is added only after the table has been read to its end, so a failing read
            // leaves no partial block for that table.
            corpo += QString::fromUtf16(t.cabecalho);
            corpo += QStringLiteral("<b>Total de contas cadastradas:</b> ") + QString::number(totais.quantidade)
                + QStringLiteral(" cadastros<br><br>");
            corpo += QStringLiteral("<b>Total de contas pendentes cadastradas:</b> ")
                + QString::number(totais.qtdPendente) + QStringLiteral(" cadastros<br><br>");
            corpo += QStringLiteral("<b>Valor total de contas pendentes:</b> ") + reais(totais.pendente)
                + QStringLiteral("<br><br>");
            corpo += QStringLiteral("<b>Total de contas concluídas cadastradas:</b> ")
                + QString::number(totais.qtdConcluido) + QStringLiteral(" cadastros<br><br>");
            corpo += QStringLiteral("<b>Valor total de contas concluidas:</b> ") + reais(totais.concluido)
                + QStringLiteral("<br><br>");
            corpo += QStringLiteral("<b>Total geral:</b> ") + reais(totais.total)
                + (t.regua ? QStringLiteral("<br><br><hr>") : QStringLiteral("<br><br>"));
        }
    } catch (const BancoNaoAberto &) {
        if (erro)
            erro->clear();  // ConectarBD has told why
        return false;
    } catch (const ErroBD &e) {
        if (erro)
            *erro = e.descricao();
        return false;
    }
    // Also reached when no table was chosen, with `corpo` unchanged.
    return true;
}

} // namespace finvora
