// DescribeSpeakControl: one wording for the speak buttons of the hint line, the review and the notebook.
#include "widgets/speak_control.h"

#include <QAbstractButton>
#include <QCoreApplication>

namespace jadeink::widgets {

void DescribeSpeakControl(QAbstractButton& button, bool hasVoice, const QString& whatItSpeaks,
                          const QString& key) {
  button.setAccessibleName(QCoreApplication::translate("SpeakControl", "朗读"));
  const QString description =
      hasVoice ? QCoreApplication::translate("SpeakControl", "朗读%1（%2键）").arg(whatItSpeaks, key)
               : QCoreApplication::translate("SpeakControl", "朗读需要语音软件包 %1，它没有安装")
                     .arg(QString::fromLatin1(VoicePackageName));
  button.setToolTip(description);
  button.setAccessibleDescription(description);
  if (!hasVoice) button.setEnabled(false);
}

}  // namespace jadeink::widgets
