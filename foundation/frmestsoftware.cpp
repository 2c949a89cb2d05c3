/*
 * Builds a window with two tabs, one on the program and one on its database, and fills it in once.
 * The constructor lays out the labels with provisional texts, then Form_Load puts in the version,
 * the database path and size, the program folder and two texts read from the configuration.
 * Form_Load runs just from the constructor, so the values are those of the moment the window was
 * made. Nothing here changes the database or the settings.
 */
#include "foundation/frmestsoftware.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "platform/pastas.h"

namespace finvora {

namespace {

/// The build's version as major.minor.revision, each a plain whole number.
QString versaoDoPrograma()
{
    const QStringList partes = QString::fromLatin1(FINVORA_VERSAO).split(QLatin1Char('.'));
    QStringList numeros;
    for (int i = 0; i < 3; ++i)
        numeros << QString::number(i < partes.size() ? partes[i].trimmed().toInt() : 0);
    return numeros.join(QLatin1Char('.'));
}

} // namespace

QString frmestsoftware::textoTamanho(qint64 bytes)
{
    // The division is done in double, so the fraction survives: 1572864 bytes are 1.5 megabytes.
    // The default locale sets the separators, so an English one shows "1.50 MegaBytes" and a
    // Brazilian one "1,50 MegaBytes".
    const double megas = double(bytes) / 1024.0 / 1024.0;
    return QLocale().toString(megas, 'f', 2) + QStringLiteral(" MegaBytes");
}

frmestsoftware::frmestsoftware(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmestsoftware"));
    setWindowTitle(QStringLiteral("Estatísticas do software"));

    QFont fonteValor = font();
    fonteValor.setPointSize(12);
    QFont fonteRotulo = fonteValor;
    fonteRotulo.setBold(true);

    auto rotulo = [&](QWidget *pai, const char *nome, const QString &texto) {
        auto *l = new QLabel(texto, pai);
        l->setObjectName(QString::fromLatin1(nome));
        l->setFont(fonteRotulo);
        return l;
    };
    auto valor = [&](QWidget *pai, const char *nome, const QString &texto) {
        auto *l = new QLabel(texto, pai);
        l->setObjectName(QString::fromLatin1(nome));
        l->setFont(fonteValor);
        // Lets the user select and copy a value, such as the installation folder, which a plain
        // label does not allow.
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return l;
    };

    auto *raiz = new QVBoxLayout(this);
    XTab1 = new QTabWidget(this);
    XTab1->setObjectName(QStringLiteral("XTab1"));
    raiz->addWidget(XTab1);

    auto *basicas = new QWidget(XTab1);
    auto *gb = new QGridLayout(basicas);
    Label2 = rotulo(basicas, "Label2", QStringLiteral("Nome do software:"));
    lblnomesoft = valor(basicas, "lblnomesoft", QStringLiteral("Finvora"));
    Label1 = rotulo(basicas, "Label1", QStringLiteral("Versão:"));
    lblversao = valor(basicas, "lblversao", QStringLiteral("2.0"));
    Label3 = rotulo(basicas, "Label3", QStringLiteral("Desenvolvedor:"));
    lbldesenvolvedor = valor(basicas, "lbldesenvolvedor", QStringLiteral("Equipe Finvora"));
    Label8 = rotulo(basicas, "Label8", QStringLiteral("Local de instalação do software:"));
    lbllocalinst = valor(basicas, "lbllocalinst", QString());
    lbllocalinst->setWordWrap(true);
    int linha = 0;
    // The first entry spells out std::pair because the list's type is deduced from it; the other
    // braces convert to that type. linha advances in the second addWidget, so a caption and its
    // value share a row, and after four pairs it is 4, the empty row that takes the spare height.
    for (auto [r, v] : {std::pair{Label2, lblnomesoft}, {Label1, lblversao}, {Label3, lbldesenvolvedor},
                        {Label8, lbllocalinst}}) {
        r->setBuddy(v);
        gb->addWidget(r, linha, 0, Qt::AlignTop);
        gb->addWidget(v, linha++, 1, Qt::AlignTop);
    }
    gb->setRowStretch(linha, 1);
    XTab1->addTab(basicas, QStringLiteral("Informações básicas"));

    auto *avancadas = new QWidget(XTab1);
    auto *ga = new QGridLayout(avancadas);
    Label15 = rotulo(avancadas, "Label15", QStringLiteral("Informações do banco de dados:"));
    lbllocal = rotulo(avancadas, "lbllocal", QStringLiteral("Local:"));
    txtbd = new QLineEdit(avancadas);
    txtbd->setObjectName(QStringLiteral("txtbd"));
    txtbd->setFont(fonteValor);
    txtbd->setReadOnly(true);
    lbllocal->setBuddy(txtbd);
    Label14 = rotulo(avancadas, "Label14", QStringLiteral("Tamanho do banco de dados:"));
    lblbdtamanho = valor(avancadas, "lblbdtamanho", QStringLiteral("Local:"));
    Label13 = rotulo(avancadas, "Label13", QStringLiteral("Ultima vez que foi realizado a manutenção:"));
    lblultimamanu = valor(avancadas, "lblultimamanu", QStringLiteral("Nunca"));
    Label17 = rotulo(avancadas, "Label17", QStringLiteral("Ultima vez que foi realizado o backup:"));
    lblultimobk = valor(avancadas, "lblultimobk", QStringLiteral("Nunca"));
    Label14->setBuddy(lblbdtamanho);
    Label13->setBuddy(lblultimamanu);
    Label17->setBuddy(lblultimobk);
    ga->addWidget(Label15, 0, 0, 1, 2);
    ga->addWidget(lbllocal, 1, 0);
    ga->addWidget(txtbd, 1, 1);
    ga->addWidget(Label14, 2, 0);
    ga->addWidget(lblbdtamanho, 2, 1);
    ga->addWidget(Label13, 3, 0);
    ga->addWidget(lblultimamanu, 3, 1);
    ga->addWidget(Label17, 4, 0);
    ga->addWidget(lblultimobk, 4, 1);
    ga->setRowStretch(5, 1);
    ga->setColumnStretch(1, 1);
    XTab1->addTab(avancadas, QStringLiteral("Informações avançadas"));

    // Has to stay last: it writes to labels and a box that exist only once both tabs are built.
    Form_Load();
}

void frmestsoftware::Form_Load()
{
    lblversao->setText(versaoDoPrograma());
    // The file the program works on, the network one in network mode.
    const QString arquivo = caminhoBancoDados(m_ctx);
    txtbd->setText(arquivo);
    // setText leaves the cursor at the end, which would scroll a long path to its tail; position 0
    // shows its beginning.
    txtbd->setCursorPosition(0);
    const QFileInfo info(arquivo);
    // A path that is missing or names a folder gets no size.
    if (info.isFile())
        lblbdtamanho->setText(textoTamanho(info.size()));
    lbllocalinst->setText(Pastas::programa());

    const QString secao = QStringLiteral("Configurações");
    const QString nunca = QStringLiteral("Nunca foi realizado");
    lblultimamanu->setText(m_ctx.config.ler(secao, QStringLiteral("ManutencaoBD"), nunca, QStringLiteral("Gestra")));
    lblultimobk->setText(m_ctx.config.ler(secao, QStringLiteral("BackupData"), nunca, QStringLiteral("Ovimax")));
}

} // namespace finvora
