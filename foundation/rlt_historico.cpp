/*
 * Lays out the history report on top of the common report design. Each item of the header exists
 * twice, as a label widget that callers fill and as a print field of the same name that gives its
 * position. The constructor adjusts the common fields, adds the picture and the party's details,
 * then sets up the summary band.
 */
#include "foundation/rlt_historico.h"

#include <QLabel>

namespace finvora {

rlt_historico::rlt_historico(Contexto &ctx, QWidget *parent) : FormularioRelatorio(ctx, parent)
{
    setObjectName(QStringLiteral("rlt_historico"));
    // Must run first: the fields fetched below by name, and lblestatus, come from the common
    // design and are used without a null check.
    desenhoComum();

    BandaRelatorio &cab = Relatorio.Cab;
    cab.altura = 2775;
    CampoRelatorio *titulo = cab.campo(QStringLiteral("rpf_Titulo"));
    titulo->width = 11280;
    titulo->height = 450;
    CampoRelatorio *filtro = cab.campo(QStringLiteral("lblfiltro"));
    filtro->left = 0;
    filtro->top = 2190;
    cab.campo(QStringLiteral("rpf_Cab(0)"))->top = 2520;

    img = criarRotulo("img", QString());
    CampoRelatorio imagem;
    imagem.nome = QStringLiteral("img");
    imagem.tipo = CampoRelatorio::Tipo::Imagem;
    imagem.top = 480;
    imagem.width = 2175;
    imagem.height = 1695;
    imagem.moldura = true;
    // Appending can reallocate the list, so the field pointers fetched above are not used after
    // this point.
    cab.campos.append(imagem);

    // The party block: the captions stay the same for clients and suppliers.
    struct Item
    {
        const char *legenda, *textoLegenda, *valor, *textoValor;
        double left, top, largura;
    };
    const Item itens[] = {
        {"Label1", "Nome do cliente:", "lblnome", "-", 2280, 480, 6495},
        {"Label2", "Tipo de cliente:", "lbltipo", "Pessoa física", 2280, 1080, 1815},
        {"Label5", "CPF/CNPJ:", "lblcpf", "-", 4200, 1080, 2175},
        {"Label6", "Inscrição estadual:", "lblinsc", "-", 6480, 1080, 2295},
        {"Label7", "Telefone:", "lbltel", "-", 2280, 1680, 1815},
        {"Label3", "Celular/Nextel:", "lblcel", "-", 4200, 1680, 2175},
        {"Label8", "Data de nascimento:", "lblnascimento", "-", 6480, 1680, 2295},
    };
    for (const Item &i : itens) {
        criarRotulo(i.legenda, QString::fromUtf8(i.textoLegenda));
        // The caption is capped at 2175 while its value keeps the full width: for the name, 2175
        // against 6495.
        CampoRelatorio legenda = rotulo(i.legenda, i.left, i.top, qMin(i.largura, 2175.0), 240, 8.25, true, Qt::AlignLeft);
        legenda.fonteNome = QStringLiteral("MS Sans Serif");
        cab.campos.append(legenda);
        criarRotulo(i.valor, QString::fromUtf8(i.textoValor));
        // Values sit 240 below their captions. In the last row that is 1680 + 240 = 1920, and a
        // height of 270 ends at 2190, exactly where the filter line starts.
        CampoRelatorio valor = rotulo(i.valor, i.left, i.top + 240, i.largura, 270, 9.75, false, Qt::AlignLeft);
        valor.fonteNome = QStringLiteral("MS Sans Serif");
        cab.campos.append(valor);
    }
    // These lookups have to follow the loop, which creates the labels they find.
    lblnome = findChild<QLabel *>(QStringLiteral("lblnome"));
    lbltipo = findChild<QLabel *>(QStringLiteral("lbltipo"));
    lblcpf = findChild<QLabel *>(QStringLiteral("lblcpf"));
    lblinsc = findChild<QLabel *>(QStringLiteral("lblinsc"));
    lbltel = findChild<QLabel *>(QStringLiteral("lbltel"));
    lblcel = findChild<QLabel *>(QStringLiteral("lblcel"));
    lblnascimento = findChild<QLabel *>(QStringLiteral("lblnascimento"));

    BandaRelatorio &sumario = Relatorio.Sumario;
    sumario.altura = 1005;
    lblestatus->setText(QStringLiteral("Total recebido: $ 00,00 - Total a receber: $ 00,00 - Valor total: $ 00,00"));
    CampoRelatorio *estatus = sumario.campo(QStringLiteral("lblestatus"));
    estatus->top = 120;
    estatus->height = 300;
}

} // namespace finvora
