#pragma once
#include <QColor>
#include <QString>

namespace finvora {

class Configuracoes;

/// One setting: section, key and the default every reader names.
struct Opcao
{
    const char16_t *secao;
    const char16_t *chave;
    const char16_t *padrao;
    QString ler(Configuracoes &c) const;
    bool gravar(Configuracoes &c, const QString &valor) const;
};

/// The settings of the program, as they have always been named in the store.
namespace opcoes {
inline constexpr char16_t SecaoConfiguracoes[] = u"Configurações";
inline constexpr char16_t SecaoRelatorio[] = u"Configurações\\relatorio";
inline constexpr char16_t SecaoDica[] = u"configuracoes";

inline constexpr Opcao AlertasVencimento{SecaoConfiguracoes, u"AlertasVencimento", u"1"};
inline constexpr Opcao AtualizarSaldo{SecaoConfiguracoes, u"AtualizarSaldo", u"1"};
inline constexpr Opcao ExibirPrincipal{SecaoConfiguracoes, u"ExibirPrincipal", u"1"};
inline constexpr Opcao Iniciar{SecaoConfiguracoes, u"Iniciar", u"0"};
inline constexpr Opcao TamanhoFonte{SecaoConfiguracoes, u"TamanhoFonte", u"10"};
inline constexpr Opcao Fontenome{SecaoConfiguracoes, u"Fontenome", u"Arial"};
inline constexpr Opcao Corfonte{SecaoConfiguracoes, u"Corfonte", u"0"};
inline constexpr Opcao Corescolhidafonte{SecaoConfiguracoes, u"Corescolhidafonte", u"9"};
inline constexpr Opcao CorFundo1{SecaoConfiguracoes, u"CorFundo1", u"&HFFFFFF"};
inline constexpr Opcao CorFundo2{SecaoConfiguracoes, u"CorFundo2", u"&HFFFFFF"};
inline constexpr Opcao Corescolhida{SecaoConfiguracoes, u"Corescolhida", u"0"};
inline constexpr Opcao Corescolhida2{SecaoConfiguracoes, u"Corescolhida2", u"0"};
inline constexpr Opcao Ordem{SecaoConfiguracoes, u"Ordem", u"ASC"};
inline constexpr Opcao FiltroP{SecaoConfiguracoes, u"FiltroP", u"Todos os dados"};
inline constexpr Opcao FiltroR{SecaoConfiguracoes, u"FiltroR", u"Todos os dados"};
inline constexpr Opcao MostrarP{SecaoConfiguracoes, u"MostrarP", u"Pendentes e Concluídos"};
inline constexpr Opcao MostrarR{SecaoConfiguracoes, u"MostrarR", u"Pendentes e Concluídos"};
inline constexpr Opcao BaseadoP{SecaoConfiguracoes, u"BaseadoP", u"Data Cadastro"};
inline constexpr Opcao BaseadoR{SecaoConfiguracoes, u"BaseadoR", u"Data Cadastro"};
inline constexpr Opcao OrigemP{SecaoConfiguracoes, u"OrigemP", u"Todos os bancos"};
inline constexpr Opcao OrigemR{SecaoConfiguracoes, u"OrigemR", u"Todos os bancos"};
inline constexpr Opcao Fornecedor{SecaoConfiguracoes, u"Fornecedor", u"Todos os fornecedores"};
inline constexpr Opcao Cliente{SecaoConfiguracoes, u"Cliente", u"Todos os clientes"};
inline constexpr Opcao CentroCusto{SecaoConfiguracoes, u"Centro de Custo", u"Todos os centros de custos"};
inline constexpr Opcao CentroLucro{SecaoConfiguracoes, u"Centro de Lucro", u"Todos os centros de lucros"};
inline constexpr Opcao RedeLocal{SecaoConfiguracoes, u"RedeLocal", u"SemRede"};
inline constexpr Opcao EmRede{SecaoConfiguracoes, u"EmRede", u"0"};
inline constexpr Opcao BackupID{SecaoConfiguracoes, u"BackupID", u"0"};
inline constexpr Opcao Nome{SecaoRelatorio, u"nome", u"Finvora"};
inline constexpr Opcao Slogan{SecaoRelatorio, u"slogan", u"Copyright © Finvora. Todos os direitos reservados."};
inline constexpr Opcao Site{SecaoRelatorio, u"site", u""};
inline constexpr Opcao ExibirDica{SecaoDica, u"Exibir dica do dia", u"1"};
} // namespace opcoes

/// A colour as the settings hold it: decimal text of the number (red in the low byte) or
/// "&HFFFFFF" hexadecimal text. Text that is neither gives `padrao`.
QColor corDeTexto(const QString &texto, const QColor &padrao = Qt::white);
/// The decimal text of a colour, as the settings window writes it.
QString textoDeCor(const QColor &cor);
/// The numeric value of a switch as the program reads it with Val(): "1" -> 1, "abc" -> 0.
int valorNumerico(const QString &texto);

} // namespace finvora
