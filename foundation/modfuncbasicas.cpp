/*
 * Small helpers that windows share: opening files, marking a window as on top, completing combo
 * box text and reading or writing INI values. Completion takes two steps on a key release: the Qt
 * key is turned into the number the handlers compare, and that number decides whether the text is
 * completed. The on-top state is kept on each window as a property, so nothing here holds state of
 * its own.
 */
#include "foundation/modfuncbasicas.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "foundation/contexto.h"
#include "platform/ini.h"

namespace finvora {

namespace {
// Dynamic property that SempreNoTopo writes and estaNoTopo reads; a window that never had it reads
// as false.
constexpr char PropriedadeTopo[] = "finvoraNoTopo";
}

void AbrirArquivo(Contexto &ctx, const QString &caminho, QWidget *)
{
    ctx.shell.abrir(caminho);
}

void SempreNoTopo(Contexto &ctx, const QString &estado, QWidget *janela)
{
    if (!janela)
        return;
    if (estado == QStringLiteral("ativo")) {
        janela->setProperty(PropriedadeTopo, true);
        // A window owned by the main window stays above it without toggling the stay-on-top
        // flag, which would hide and re-show it around every message box.
        QWidget *principal = ctx.janelas.principal();
        // Qt hides a widget when its parent changes, so only a parentless window not yet shown is
        // moved. Qt::Window keeps it a separate window instead of embedding it, and the main
        // window now deletes it on its own destruction.
        if (principal && principal != janela && janela->isWindow() && !janela->parentWidget()
            && !janela->isVisible())
            janela->setParent(principal, janela->windowFlags() | Qt::Window);
    } else if (estado == QStringLiteral("desativo")) {
        janela->setProperty(PropriedadeTopo, false);
    }
}

bool estaNoTopo(const QWidget *janela)
{
    return janela && janela->property(PropriedadeTopo).toBool();
}

int codigoTecla(const QKeyEvent *e)
{
    const int k = e->key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return k;  // the same codes
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return k;
    switch (k) {
    case Qt::Key_Backspace: return 8;
    // Shift+Tab arrives from Qt as Key_Backtab, so both directions give 9.
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: break;
    }
    // Any other key that types a character (accented letters, punctuation) completes.
    return e->text().isEmpty() ? 0 : 255;
}

void AutoCompletarCombo(int codigo, QComboBox *combo)
{
    if (!combo)
        return;
    const QString texto = combo->currentText();
    if (texto.isEmpty())
        return;
    // Codes 1 to 47 edit or navigate, except the space, 32, which types. Without this exit,
    // Backspace would have its deleted tail put straight back.
    if (codigo >= 1 && codigo <= 47 && codigo != 32)
        return;
    const qsizetype n = texto.size();
    const QString procurado = texto.toLower();
    for (int i = 0; i < combo->count(); ++i) {
        const QString item = combo->itemText(i);
        if (item.left(n).toLower() != procurado)
            continue;
        combo->setCurrentIndex(i);
        if (QLineEdit *le = combo->lineEdit()) {
            le->setText(item);
            // The negative length selects backwards and leaves the cursor after the typed part:
            // "ma" against "Maria" selects 3 characters from position 5, so the next key replaces
            // "ria".
            le->setSelection(int(item.size()), -int(item.size() - n));
        }
        return;
    }
}

QString LerINI(const QString &secao, const QString &chave, const QString &padrao, const QString &arquivo)
{
    // The cut also applies when the default is returned.
    return Ini::ler(arquivo, secao, chave, padrao).left(254);
}

void GravarINI(const QString &secao, const QString &chave, const QString &valor, const QString &arquivo)
{
    Ini::gravar(arquivo, secao, chave, valor);
}

} // namespace finvora
