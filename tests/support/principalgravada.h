/*
 * Stands in for the application's main window, so that a test can see what other code asks of it
 * and decide what it answers. Requests to reload, switch tab, mark a menu or remove a row land in
 * one text log, in call order. Row queries are answered from the public lists and selection, which
 * the test fills itself. The context must outlive the object, since the destructor still uses it.
 */
#pragma once
#include <QStringList>
#include <QWidget>
#include <map>
#include <vector>

#include "foundation/contexto.h"
#include "foundation/janelaprincipal.h"

namespace finvora::teste {

/// A main window for tests: records every call made on it ("CarregarContasPagar",
/// "marcarMenu mnualertavenc 1", "selecionarAba 0" …) and holds three lists of plain rows.
/// Registers itself in the context while it lives.
class PrincipalGravada final : public JanelaPrincipal
{
public:
    explicit PrincipalGravada(Contexto &ctx) : m_ctx(ctx) { m_ctx.servicos.principal = this; }
    ~PrincipalGravada() override
    {
        // Another window may have registered since; clearing the pointer then would unregister
        // that one.
        if (m_ctx.servicos.principal == this)
            m_ctx.servicos.principal = nullptr;
    }

    QWidget *janela() override { return &m_janela; }
    void CarregarDados() override { chamadas << QStringLiteral("CarregarDados"); }
    void CarregarContasPagar() override { chamadas << QStringLiteral("CarregarContasPagar"); }
    void CarregarContasReceber() override { chamadas << QStringLiteral("CarregarContasReceber"); }
    void CarregarCaixasBancos() override { chamadas << QStringLiteral("CarregarCaixasBancos"); }
    void dadospagar() override { chamadas << QStringLiteral("dadospagar"); }
    void dadosreceber() override { chamadas << QStringLiteral("dadosreceber"); }
    void selecionarAba(int aba) override { chamadas << QStringLiteral("selecionarAba %1").arg(aba); }
    void marcarMenu(const QString &item, bool marcado) override
    {
        chamadas << QStringLiteral("marcarMenu %1 %2").arg(item).arg(marcado ? 1 : 0);
        // Holds the latest mark of each item, while the log keeps the whole sequence.
        menus[item] = marcado;
    }
    int linhas(ListaPrincipal l) const override { return int(lista(l).size()); }
    int linhaSelecionada(ListaPrincipal l) const override
    {
        const auto it = selecionada.find(l);
        return it == selecionada.end() ? -1 : it->second;
    }
    QString textoLinha(ListaPrincipal l, int linha, int coluna) const override
    {
        const auto &rows = lista(l);
        // The order matters: the row is read for its column count only once linha is known to be
        // valid.
        if (linha < 0 || linha >= int(rows.size()) || coluna < 0 || coluna >= rows[size_t(linha)].size())
            return {};
        return rows[size_t(linha)][coluna];
    }
    void removerLinha(ListaPrincipal l, int linha) override
    {
        // An index out of range removes nothing, yet the call is still logged. The stored
        // selection is not moved when a row goes.
        auto &rows = listas[l];
        if (linha >= 0 && linha < int(rows.size()))
            rows.erase(rows.begin() + linha);
        chamadas << QStringLiteral("removerLinha %1").arg(linha);
    }

    QStringList chamadas;
    std::map<QString, bool> menus;
    std::map<ListaPrincipal, std::vector<QStringList>> listas;
    std::map<ListaPrincipal, int> selecionada;

private:
    const std::vector<QStringList> &lista(ListaPrincipal l) const
    {
        // The result is a reference, so the empty list for a missing entry has to outlive the
        // call.
        static const std::vector<QStringList> vazia;
        const auto it = listas.find(l);
        return it == listas.end() ? vazia : it->second;
    }
    Contexto &m_ctx;
    QWidget m_janela;
};

} // namespace finvora::teste
