#pragma once
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "core/lado.h"
#include "foundation/opcoes.h"
#include "platform/listaview.h"

namespace finvora {

/// What each of the six filters of an entry list decides.
enum class PapelFiltro { Periodo, Estatus, Base, Banco, Parte, Centro };

/// One filter box of the main window: its control, its setting and its items.
struct CaixaFiltro
{
    PapelFiltro papel;
    const char *nome;        // objectName of the combo box ("cbofiltrop")
    const char *nomeRotulo;  // objectName of its caption label
    QStringView rotulo;      // caption, leading spaces kept
    const Opcao *opcao;      // setting under "Configurações"; its default is the design text
    QStringView dica;        // tooltip ("" for none)

    /// The text that stands for no condition ("Todos os bancos"…); empty for the date basis.
    QString itemTodos() const;
    /// Whether the box's items come from the stored entries (account, party, centre).
    bool preenchidaPelosDados() const;
    /// The fixed items of the design (period, status, basis); empty for the value-filled boxes.
    QStringList itensFixos() const;
};

/// The main window's own differences between its payables and its receivables tab.
struct PerfilPrincipal
{
    Lado lado;
    const char *lista;          // "lstpagar"
    const char *rotuloTotais;   // "lblpagarest"
    const char *painelSuperior; // "pictoppagar": period, party, status
    const char *painelInferior; // "pictoppagar2": centre, account, basis
    /// The six boxes in screen order: upper panel left to right, then lower panel.
    std::array<CaixaFiltro, 6> caixas;
    QStringView tituloProgresso;  // "Carregando contas a pagar"
    QStringView textoInicial;     // design text of the totals label
    QLatin1StringView arquivoIni;  // "pagar.ini"

    const CaixaFiltro &caixa(PapelFiltro papel) const;
    /// The twelve columns of the list, as the window designs them.
    QList<ColunaLista> colunas() const;
};

const PerfilPrincipal &perfilPrincipal(Lado lado);

namespace filtros {
/// The period items, in the order of the box.
QStringList itensPeriodo();
/// "Pendentes e Concluídos", "Pendentes", "Concluídos".
QStringList itensEstatus();
/// "Data Cadastro", "Vencimento".
QStringList itensBase();
} // namespace filtros

} // namespace finvora
