#pragma once
#include <optional>

#include "core/lado.h"
#include "foundation/janelalista.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace finvora {

struct PerfilParte;
struct Parte;

/// The fields the party list sorts by and searches in. SQL column names come only from these.
enum class CampoOrdemParte { Nome, Pais, Estado, Cidade, Bairro, Cep, CpfCnpj, Telefone };
enum class CampoBuscaParte { Nome, Nascimento, Pais, Estado, Cidade, Bairro };

/// The sort field a `cbofiltro` text names (letter case ignored), and its column.
std::optional<CampoOrdemParte> campoOrdemParte(const QString &texto, const PerfilParte &perfil);
QLatin1StringView colunaOrdem(CampoOrdemParte campo);
/// The searched field a `cbotipo` text names (letter case ignored), and its column.
std::optional<CampoBuscaParte> campoBuscaParte(const QString &texto, const PerfilParte &perfil);
QLatin1StringView colunaBusca(CampoBuscaParte campo);
/// Whether a `cboordem` text asks for a descending sort.
bool ordemDecrescente(const QString &texto);

/// The fifteen cells of a party's list row, as the list windows and the register listings show
/// them: key, name, kind, CPF/CNPJ, birth date, country, state, city, district, address, postal
/// code, telephone, mobile, e-mail, site. `comEspaco` adds the list window's one space after
/// the free texts.
QStringList celulasParte(const Parte &p, bool comEspaco);

/// The list window of one side's parties: every party in fifteen columns, searched by a chosen
/// field while the user types, sorted by a chosen field in either order, and parties added,
/// edited and removed through the record dialog. `frmcliente` and `frmfornecedor` are this
/// window for each side.
class ListaParte : public JanelaLista
{
    Q_OBJECT
public:
    ~ListaParte() override;

    Q_INVOKABLE void Carregartudo() override;
    void Carregarfiltro() override;
    void editar() override;
    void adicionar() override;

    /// The selected party's e-mail as a "mailto:" link; nothing without a selection.
    void enviarEmail();
    /// The selected party's site in the browser, only as an http or https address; nothing
    /// without a selection or a site.
    void acessarSite();
    /// The financial history window of this side, with its names loaded.
    void financeiro();
    /// The label-sheet set-up for every party of this side.
    void malaDireta();

    /// The address a stored site opens as: trimmed, "http://" before it when it names no
    /// scheme; nothing unless it is an http or https address with a host.
    static std::optional<QString> enderecoSite(const QString &site);
    /// The "mailto:" link of an e-mail address (trimmed; "?" and "&" are part of the address).
    static QString linkEmail(const QString &email);

    Lado lado() const { return m_lado; }
    const PerfilParte &perfil() const;

    ListaView *lstcontato;
    QLabel *Label2;
    QComboBox *cbofiltro;
    QLabel *Label3;
    QComboBox *cboordem;
    QFrame *Picture1;
    QLabel *Label1;
    QComboBox *cbotipo;
    QLineEdit *txtbusca;
    QPushButton *cmdtudo;

protected:
    ListaParte(Contexto &ctx, Lado lado, QWidget *parent);
    int excluir(Conexao &conexao, const QString &chave) override;
    void ajustarLayout() override;
    Saida saida() const override;
    void atalhoProprio(int tecla) override;

private:
    /// The reload rule: everything while the search text is blank, else the filter.
    void recarregar();
    /// " ORDER BY ..." from the sort controls; nothing when their texts name no field.
    std::optional<QString> ordem() const;
    bool carregarPartes(const QString &sql, const Valores &valores, const QString &titulo);

    const Lado m_lado;
};

class frmcliente final : public ListaParte
{
    Q_OBJECT
public:
    explicit frmcliente(Contexto &ctx, QWidget *parent = nullptr) : ListaParte(ctx, Lado::Receber, parent) {}
};

class frmfornecedor final : public ListaParte
{
    Q_OBJECT
public:
    explicit frmfornecedor(Contexto &ctx, QWidget *parent = nullptr) : ListaParte(ctx, Lado::Pagar, parent) {}
};

/// The loaded list window of a side, or null.
ListaParte *listaParteCarregada(Contexto &ctx, Lado lado);

} // namespace finvora
