/*
 * Puts a dialog test between a data file and a recorded main window, both reached through amb.ctx.
 * The test parameter picks the table, list, tab and reload names, so one test body serves both
 * sides. Dialogs are opened by the entry commands, filled through their named widgets and saved by
 * clicking the button, and the result is read back over conexao. SetUp has to run before any
 * helper that touches conexao, which is null until then.
 */
#pragma once
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>
#include <stdexcept>

#include "core/lado.h"
#include "core/lancamento.h"
#include "entries/comandoslancamento.h"
#include "entries/frmadicionar.h"
#include "entries/frmeditar.h"
#include "entries/tabelalancamento.h"
#include "foundation/camposregistro.h"
#include "foundation/contexto.h"
#include "platform/bd.h"
#include "support/ambiente.h"
#include "support/bancoteste.h"
#include "support/principalgravada.h"

namespace finvora::teste {

/// One test of the entry dialogs, run once per side: a fresh data file, a recorded main window
/// and helpers to fill the dialogs and read the stored rows back.
class MundoLancamentos : public ::testing::TestWithParam<Lado>
{
protected:
    void SetUp() override { conexao = bancoNovo(amb); }

    Lado lado() const { return GetParam(); }
    QString tabela() const { return perfil(lado()).tabelaTexto(); }
    // Here and in the helpers below, whatever is not Pagar counts as Receber.
    ListaPrincipal lista() const { return lado() == Lado::Pagar ? ListaPrincipal::Pagar : ListaPrincipal::Receber; }
    int aba() const { return lado() == Lado::Pagar ? 0 : 1; }
    // Completes a recorded call name: "CarregarContas" + sufixo() gives "CarregarContasPagar" on
    // the paying side.
    QString sufixo() const { return lado() == Lado::Pagar ? QStringLiteral("Pagar") : QStringLiteral("Receber"); }
    QString filtros() const { return lado() == Lado::Pagar ? QStringLiteral("dadospagar") : QStringLiteral("dadosreceber"); }

    /// Parties, centres and accounts for the lists of the dialogs.
    void semearListas()
    {
        // Both sides get the same names, so a test can expect "José Conceição" whichever table its
        // side reads. Table names are pasted into the SQL because an identifier cannot be a bound
        // parameter; the names themselves are bound.
        for (const char *t : {"fornecedor", "cliente"})
            for (const char16_t *n : {u"José Conceição", u"Zélia Lima"})
                conexao->Execute(QStringLiteral("INSERT INTO %1 (nome) VALUES (?)").arg(QLatin1String(t)),
                                 {QString::fromUtf16(n)});
        for (const char *t : {"pcontapagar", "pcontareceber"})
            for (const char16_t *n : {u"Aluguel", u"Água"})
                conexao->Execute(QStringLiteral("INSERT INTO %1 (descricao) VALUES (?)").arg(QLatin1String(t)),
                                 {QString::fromUtf16(n)});
        for (const char16_t *n : {u"Banco do Povo", u"Caixa"})
            conexao->Execute(QStringLiteral("INSERT INTO banco (banco, saldo) VALUES (?, '0,00')"), {QString::fromUtf16(n)});
    }

    frmadicionar *abrirAdicionar()
    {
        // The pointer is null when no dialog is open, and it goes stale once a save closes the
        // dialog; tests that look at it afterwards hold it in a QPointer.
        adicionarLancamento(amb.ctx, lado());
        return amb.ctx.achar<frmadicionar>();
    }

    /// Puts the key in the main list as its only, selected row and runs the edit command.
    frmeditar *editar(qint64 codigo)
    {
        // The edit command receives no key, so it has to come from the selected row of the main
        // list. Replacing all rows keeps index 0 right on repeated calls.
        principal.listas[lista()] = {{QString::number(codigo)}};
        principal.selecionada[lista()] = 0;
        alterarLancamento(amb.ctx, lado());
        return amb.ctx.achar<frmeditar>();
    }

    /// The required fields, as the program would hold them.
    static void preencher(DialogoLancamento *d, const QString &valor = QStringLiteral("100"))
    {
        // Sets edit texts instead of choosing items, so it works without semearListas. The entry
        // date is left as the dialog filled it.
        achar<QComboBox>(*d, "txtdescricao")->setEditText(QStringLiteral("Aluguel"));
        achar<QComboBox>(*d, "cbotipo")->setEditText(QStringLiteral("Fulano"));
        achar<QLineEdit>(*d, "txtvalor")->setText(valor);
        achar<CampoData>(*d, "txtvencimento")->setData(QDate(2026, 12, 20));
    }
    static void salvar(DialogoLancamento *d) { achar<QPushButton>(*d, "cmdinserir")->click(); }

    Lancamento exemplo(const QString &descricao = QStringLiteral("Aluguel")) const
    {
        // The texts are already in stored form: dates year first, amounts grouped with two
        // decimals, and a closing blank on documento and informacoes. codigo and moeda keep their
        // initial values.
        Lancamento l;
        l.data = QStringLiteral("2026/12/01");
        l.descricao = descricao;
        l.documento = QStringLiteral("NF 1 ");
        l.parte = QStringLiteral("Zélia Lima");
        l.vencimento = QStringLiteral("2026/12/10");
        l.valor = QStringLiteral("1.000,00");
        l.pago = QStringLiteral("250,00");
        l.estatus = QStringLiteral("Concluído");
        l.origem = QStringLiteral("Caixa");
        l.informacoes = QStringLiteral("obs ");
        return l;
    }
    qint64 inserir(const Lancamento &l) { return TabelaLancamento::inserir(*conexao, lado(), l); }
    std::optional<Lancamento> ler(qint64 codigo) { return TabelaLancamento::ler(conexao, lado(), codigo); }
    int contar() { return conexao->escalar(QStringLiteral("SELECT count(*) FROM ") + tabela()).toInt(); }
    // Finds the row just stored only while keys grow with each insert.
    qint64 ultimo() { return conexao->escalar(QStringLiteral("SELECT max(\"código\") FROM ") + tabela()).toLongLong(); }
    /// Every column of a row as the file holds it: type and bytes.
    QStringList bruto(qint64 codigo)
    {
        // Comparing type and bytes catches changes that reading as text would hide, such as a
        // number in place of its text. The text "A" comes out as "text:41".
        QStringList r;
        for (const QString &c : colunasLancamento(lado()))
            r << conexao->escalar(QStringLiteral("SELECT typeof(%1) || ':' || hex(%1) FROM %2 WHERE \"código\" = ?")
                                      .arg(c, tabela()),
                                  {codigo})
                     .toString();
        return r;
    }

    // Declared first so that it is built before principal, which needs amb.ctx, and destroyed
    // after principal and conexao.
    Ambiente amb;
    std::shared_ptr<Conexao> conexao;
    PrincipalGravada principal{amb.ctx};
};

/// A main window whose reloads fail.
class PrincipalQueFalha final : public JanelaPrincipal
{
public:
    QWidget *janela() override { return nullptr; }
    void CarregarDados() override {}
    void CarregarContasPagar() override { throw ErroBD(QStringLiteral("falhou")); }
    void CarregarContasReceber() override { throw ErroBD(QStringLiteral("falhou")); }
    void CarregarCaixasBancos() override {}
    // The filter calls throw a standard exception instead of ErroBD, so a caller that expects
    // database errors alone does not get through.
    void dadospagar() override { throw std::runtime_error("falhou"); }
    void dadosreceber() override { throw std::runtime_error("falhou"); }
    void selecionarAba(int) override { throw ErroBD(QStringLiteral("falhou")); }
    void marcarMenu(const QString &, bool) override {}
    int linhas(ListaPrincipal) const override { return 0; }
    int linhaSelecionada(ListaPrincipal) const override { return -1; }
    QString textoLinha(ListaPrincipal, int, int) const override { return {}; }
    void removerLinha(ListaPrincipal, int) override {}
};

inline const auto lados = ::testing::Values(Lado::Pagar, Lado::Receber);
// GoogleTest puts this after the test name, so it must be unique per value and hold only letters,
// digits or underscores.
inline std::string nomeLado(const ::testing::TestParamInfo<Lado> &i)
{
    return i.param == Lado::Pagar ? "Pagar" : "Receber";
}

} // namespace finvora::teste
