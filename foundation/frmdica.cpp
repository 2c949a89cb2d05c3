/*
 * Shows a tip of the day picked at random from a text file, one tip per line. The constructor
 * builds the window, seeds the generator and loads the file, which also shows the first tip; the
 * "next" button draws again from the lines kept in memory. The check box and the start-up check
 * share the `ExibirDica` setting, which decides whether the window is offered. When the file can't
 * be read, a message takes the place of the tip.
 */
#include "foundation/frmdica.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPixmap>
#include <QPushButton>
#include <QStringDecoder>
#include <QVBoxLayout>

#include "core/cp1252.h"
#include "foundation/contexto.h"
#include "foundation/modfuncbasicas.h"
#include "foundation/opcoes.h"
#include "platform/pastas.h"

namespace finvora {

namespace {

const QString ArquivoDicas = QStringLiteral("dicas.txt");

// The tips file is plain text in the Windows code page; a file saved as UTF-8 is read as such.
QString decodificar(const QByteArray &bytes)
{
    // Stateless decoding makes a sequence cut off at the end count as an error instead of being
    // held for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8.decode(bytes);
    // Plain ASCII passes as UTF-8 and reads the same in both encodings. A lone 0xE7, "ç" in the
    // Windows code page, followed by a letter is invalid UTF-8 and sends the whole file to the
    // fallback. A leading byte order mark is cut so it can't become part of the first tip.
    if (!utf8.hasError())
        return texto.startsWith(QChar(0xFEFF)) ? texto.mid(1) : texto;
    return deCp1252(bytes);
}

} // namespace

frmdica::frmdica(Contexto &ctx, QWidget *parent)
    : QWidget(parent, Qt::Dialog), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmdica"));
    setWindowTitle(QStringLiteral("Dica do Dia"));

    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    QPalette branco = Picture1->palette();
    branco.setColor(QPalette::Window, Qt::white);
    Picture1->setPalette(branco);
    Picture1->setFrameShape(QFrame::StyledPanel);

    Label1 = new QLabel(QStringLiteral("Dica do dia"), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont titulo(QStringLiteral("MS Sans Serif"), 12);
    titulo.setBold(true);
    Label1->setFont(titulo);

    lblTipText = new QLabel(Picture1);
    lblTipText->setObjectName(QStringLiteral("lblTipText"));
    QFont texto(QStringLiteral("MS Sans Serif"));
    texto.setPointSizeF(9.75);
    lblTipText->setFont(texto);
    lblTipText->setWordWrap(true);
    // Without this the label would guess the format, and a tip containing tags would be drawn as
    // rich text.
    lblTipText->setTextFormat(Qt::PlainText);
    lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTipText->setMinimumSize(360, 120);

    auto *dentro = new QVBoxLayout(Picture1);
    dentro->addWidget(Label1);
    dentro->addWidget(lblTipText, 1);

    chkdicadia = new QCheckBox(QStringLiteral("&Sempre exibir estas dicas ao iniciar"), this);
    chkdicadia->setObjectName(QStringLiteral("chkdicadia"));
    cmdNextTip = new QPushButton(QStringLiteral("&Próximo"), this);
    cmdNextTip->setObjectName(QStringLiteral("cmdNextTip"));
    cmdok = new QPushButton(QStringLiteral("OK"), this);
    cmdok->setObjectName(QStringLiteral("cmdok"));
    cmdok->setDefault(true);

    auto *baixo = new QHBoxLayout;
    baixo->addWidget(chkdicadia, 1);
    baixo->addWidget(cmdNextTip);
    baixo->addWidget(cmdok);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Picture1, 1);
    layout->addLayout(baixo);

    connect(chkdicadia, &QCheckBox::toggled, this, &frmdica::chkdicadia_Click);
    connect(cmdNextTip, &QPushButton::clicked, this, &frmdica::cmdNextTip_Click);
    connect(cmdok, &QPushButton::clicked, this, &frmdica::cmdok_Click);

    // Load.
    SempreNoTopo(ctx, QStringLiteral("ativo"), this);
    if (valorNumerico(opcoes::ExibirDica.ler(ctx.config)) == 0) {
        // The offer is off: the window does not stay open.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        // The close is queued, so it runs from the event loop after construction has finished. No
        // tips are loaded on this path.
        return;
    }
    // The box starts cleared and is already connected, so this runs `chkdicadia_Click` and stores
    // "1", also when the stored value was some other non-zero number.
    chkdicadia->setChecked(true);
    // The seed has to come before the load, because loading the file already draws the first tip.
    // Only the low 32 bits of the time are used.
    m_aleatorio.seed(quint32(ctx.relogio.agora().toMSecsSinceEpoch()));
    carregarArquivo(Pastas::recurso(ArquivoDicas));
    const QString fundo = Pastas::recurso(QStringLiteral("fundo.gif"));
    if (QFileInfo::exists(fundo)) {
        QPalette p = palette();
        p.setBrush(QPalette::Window, QPixmap(fundo));
        setPalette(p);
    }
}

QString frmdica::mensagemSemArquivo()
{
    return QStringLiteral("não foi possível encontrar o arquivo de dicas ") + ArquivoDicas + QLatin1Char('\n')
           + QStringLiteral("a reinstalação do software pode corrigir o problema. ");
}

void frmdica::carregarArquivo(const QString &caminho)
{
    // The old tips go first, so after a failed load the "next" button finds an empty list and the
    // message stays on show.
    m_dicas.clear();
    m_atual = 0;
    if (!CarregarDicas(caminho))
        lblTipText->setText(mensagemSemArquivo());
}

bool frmdica::CarregarDicas(const QString &caminho)
{
    if (caminho.isEmpty() || !QFileInfo(caminho).isFile())
        return false;
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return false;
    QString texto = decodificar(arquivo.readAll());
    // Pairs are replaced before single carriage returns; otherwise each "\r\n" would become two
    // breaks and add an empty tip. "A\r\nB\r\n" ends as the two tips "A" and "B".
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList linhas = texto.split(QLatin1Char('\n'));
    // A line break at the end of the file ends the last line; it starts no tip of its own.
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    // Blank lines inside the file stay and count as empty tips. An empty file gives no tips but
    // still returns true, so no message appears.
    m_dicas = linhas;
    escolherDica();
    return true;
}

void frmdica::escolherDica()
{
    if (m_dicas.isEmpty())
        return;
    // `bounded` excludes its limit, so with 5 tips it gives 0 to 4 and `m_atual` becomes 1 to 5.
    // The same tip may come up twice in a row.
    m_atual = int(m_aleatorio.bounded(qint64(m_dicas.size()))) + 1;
    mostrarDica();
}

void frmdica::mostrarDica()
{
    // `m_atual` counts from 1 and 0 means no tip chosen, hence the range test and the -1.
    if (!m_dicas.isEmpty() && m_atual >= 1 && m_atual <= m_dicas.size())
        lblTipText->setText(m_dicas[m_atual - 1]);
}

void frmdica::chkdicadia_Click()
{
    opcoes::ExibirDica.gravar(m_ctx.config, chkdicadia->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmdica::cmdNextTip_Click()
{
    escolherDica();
}

void frmdica::cmdok_Click()
{
    close();
}

frmdica *VerificarDica(Contexto &ctx, QAction *mnudicadia)
{
    // Only a value of 1 opens the window here, while the constructor turns away only 0. The caller
    // gets null when nothing was opened.
    if (valorNumerico(opcoes::ExibirDica.ler(ctx.config)) != 1)
        return nullptr;
    frmdica *j = ctx.mostrar<frmdica>();
    // The menu entry is optional; a null pointer just skips the tick.
    if (mnudicadia)
        mnudicadia->setChecked(true);
    return j;
}

} // namespace finvora
