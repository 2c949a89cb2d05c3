#pragma once
#include <QDate>
#include <QWidget>
#include <vector>

#include "platform/listaview.h"
#include <array>
#include <memory>

#include "core/dinheiro.h"
#include "core/lado.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace finvora {

struct Contexto;
class CampoData;
class CamposRegistro;
class Conexao;
class ListaView;


/// The queries one management panel offers, in the order the panel tests them.
enum class ConsultaGerencia { Todas, Parte, Estatus, Origem, Datas };

/// What a management query lists: one criterion, the sort direction of the panel.
struct FiltroGerencia
{
    Lado lado = Lado::Pagar;
    ConsultaGerencia consulta = ConsultaGerencia::Todas;
    QString nome;          // the party or the account, chosen from its list
    bool pendente = false; // status: "Pendente", else "Concluído"
    QDate de, ate;         // date range, both days included
    bool decrescente = false;
};

/// The rows (date, description, amount in its currency) and the total of the amounts. Throws ErroBD.
struct ResultadoGerencia
{
    std::vector<LinhaLista> linhas;
    Dinheiro total;
};
ResultadoGerencia consultarGerencia(const std::shared_ptr<Conexao> &conexao, const FiltroGerencia &filtro);

/// The management panel of one side: picdespesas (expenses) or piclucros (income).
class PainelGerencia final : public QWidget
{
    Q_OBJECT
public:
    PainelGerencia(Lado lado, CamposRegistro &campos, QWidget *parent);
    Lado lado() const { return m_lado; }
    ConsultaGerencia consulta() const;

    QLabel *titulo;
    QRadioButton *optparte;
    QComboBox *cboparte;
    QRadioButton *optestatus;
    QGroupBox *frameestatus;
    QRadioButton *optconcluido;
    QRadioButton *optpendente;
    QRadioButton *optorigem;
    QComboBox *cboorigem;
    QRadioButton *opttodas;
    QGroupBox *framedirecao;
    QRadioButton *optasc;
    QRadioButton *optdesc;
    QRadioButton *optdata;
    CampoData *cbodata1;
    CampoData *cbodata2;
    QPushButton *cmdconsultar;
    ListaView *lista;
    QLabel *lbltotal;

private:
    Lado m_lado;
};

/// Management queries of expenses and income: every entry, one party, one status, one account
/// or a range of entry dates, with the total of the listed amounts.
class frmgerenciamento final : public QWidget
{
    Q_OBJECT
public:
    explicit frmgerenciamento(Contexto &ctx, QWidget *parent = nullptr);
    ~frmgerenciamento() override;

    PainelGerencia *painel(Lado lado) const { return lado == Lado::Pagar ? picdespesas : piclucros; }
    void consultar(Lado lado);

    PainelGerencia *picdespesas;
    PainelGerencia *piclucros;

private:
    void Form_Load();
    Contexto &m_ctx;
    CamposRegistro *m_campos;
};

} // namespace finvora
