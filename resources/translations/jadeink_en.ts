<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AboutBox</name>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source> 关于</source>
        <translation> About</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>翰</source>
        <translation>翰</translation>
    </message>
    <message>
        <source>墨</source>
        <translation>墨</translation>
    </message>
    <message>
        <source>方</source>
        <translation>方</translation>
    </message>
    <message>
        <source>阵</source>
        <translation>阵</translation>
    </message>
    <message>
        <source>笔</source>
        <translation>笔</translation>
    </message>
    <message>
        <source>走</source>
        <translation>走</translation>
    </message>
    <message>
        <source>龙</source>
        <translation>龙</translation>
    </message>
    <message>
        <source>蛇</source>
        <translation>蛇</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>棋盘</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>方向键移动光标，空格键或回车键选取珠子，再到空格处按下即走棋</source>
        <translation>The arrow keys move the cursor; Space or Enter picks up a bead, and again on an empty cell moves it there</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>第%1行第%2列 </source>
        <translation>Row %1, column %2, </translation>
    </message>
    <message>
        <source>空</source>
        <translation>empty</translation>
    </message>
</context>
<context>
    <name>ChainDialog</name>
    <message>
        <source> 成语接龙</source>
        <translation> Idiom Chain</translation>
    </message>
    <message>
        <source>接龙设置</source>
        <translation>Chain settings</translation>
    </message>
    <message>
        <source>接龙龙头</source>
        <translation>Start with</translation>
    </message>
    <message>
        <source>计算时间(秒)</source>
        <translation>Time limit (s)</translation>
    </message>
    <message>
        <source>最多个数</source>
        <translation>At most</translation>
    </message>
    <message>
        <source>接龙</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>最长接龙</source>
        <translation>Longest</translation>
    </message>
    <message>
        <source>正在寻找最长接龙</source>
        <translation>Looking for the longest chain</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>已找到 %1 个</source>
        <translation>%1 found so far</translation>
    </message>
    <message numerus="yes">
        <source>总共%n个</source>
        <translation>
            <numerusform>%n idiom in all</numerusform>
            <numerusform>%n idioms in all</numerusform>
        </translation>
    </message>
    <message>
        <source>已证明最长</source>
        <translation>Proven to be the longest</translation>
    </message>
    <message>
        <source>上限 %1</source>
        <translation>No chain can be longer than %1</translation>
    </message>
</context>
<context>
    <name>ColourNames</name>
    <message>
        <source>红色</source>
        <translation>red</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>green</translation>
    </message>
    <message>
        <source>橙色</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>天蓝色</source>
        <translation>sky blue</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>purple</translation>
    </message>
    <message>
        <source>粉红色</source>
        <translation>pink</translation>
    </message>
    <message>
        <source>亮紫色</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>青绿色</source>
        <translation>turquoise</translation>
    </message>
</context>
<context>
    <name>DesktopLinks</name>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>没有找到帮助页面 help.htm。
找过的位置：
</source>
        <translation>The help page (help.htm) was not found.
The game looked in:
</translation>
    </message>
    <message>
        <source>主页</source>
        <translation>Home Page</translation>
    </message>
    <message>
        <source>没有找到网页浏览器，主页未能打开。
主页地址：</source>
        <translation>The home page could not be opened: no web browser was found.
Its address is: </translation>
    </message>
    <message>
        <source>邮件</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>没有找到邮件程序，无法写信。
邮件地址：</source>
        <translation>No mail program was found to write the message.
The address is: </translation>
    </message>
    <message>
        <source>音量控制</source>
        <translation>Volume Control</translation>
    </message>
    <message>
        <source>没有找到音量控制程序。
请安装 pavucontrol（PulseAudio 音量控制）。</source>
        <translation>No volume control was found.
Please install pavucontrol (PulseAudio Volume Control).</translation>
    </message>
    <message>
        <source>音量控制程序未能启动：</source>
        <translation>The volume control could not be started: </translation>
    </message>
</context>
<context>
    <name>HighScoreDialog</name>
    <message>
        <source>姓名         得分     难度</source>
        <translation>Name         Score  Level</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Mid</translation>
    </message>
    <message>
        <source>高</source>
        <translation>High</translation>
    </message>
    <message>
        <source>英雄榜</source>
        <translation>High Scores</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>名字最多 12 个字节（6 个汉字或 12 个字母），只能用 GBK 里的字符：汉字、字母、数字和常用符号</source>
        <translation>A name holds at most 12 bytes (6 Chinese characters or 12 letters), of GBK only: Chinese characters, Latin letters, digits and common signs</translation>
    </message>
</context>
<context>
    <name>HintBar</name>
    <message>
        <source>提示</source>
        <translation>Hint line</translation>
    </message>
    <message>
        <source>提示行中的成语</source>
        <translation>the idiom on the hint line</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>游戏(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>新游戏(&amp;N)</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>成语接龙</source>
        <translation>Idiom &amp;Chain</translation>
    </message>
    <message>
        <source>英雄榜(&amp;H)...</source>
        <translation>&amp;High Scores...</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>选项(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>声音(&amp;S)</source>
        <translation>&amp;Sound</translation>
    </message>
    <message>
        <source>音乐(&amp;M)</source>
        <translation>&amp;Music</translation>
    </message>
    <message>
        <source>音量控制(&amp;V)</source>
        <translation>&amp;Volume Control</translation>
    </message>
    <message>
        <source>多出到期的成语(&amp;U)</source>
        <translation>Deal D&amp;ue Idioms</translation>
    </message>
    <message>
        <source>难度 - 低</source>
        <translation>Difficulty: Low</translation>
    </message>
    <message>
        <source>难度 - 中</source>
        <translation>Difficulty: Medium</translation>
    </message>
    <message>
        <source>难度 - 高</source>
        <translation>Difficulty: High</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>帮助 (&amp;H)</source>
        <translation>&amp;Help Page</translation>
    </message>
    <message>
        <source>主页 (&amp;W)</source>
        <translation>&amp;Website</translation>
    </message>
    <message>
        <source>关于 (&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>成语本(&amp;B)...</source>
        <translation>Idiom &amp;Book...</translation>
    </message>
    <message>
        <source>复习(&amp;R)...</source>
        <translation>&amp;Review...</translation>
    </message>
    <message>
        <source>继续上次的棋局(&amp;G)</source>
        <translation>&amp;Resume the Last Game</translation>
    </message>
    <message>
        <source>学习统计(&amp;T)...</source>
        <translation>S&amp;tatistics...</translation>
    </message>
    <message>
        <source>字形(&amp;F)</source>
        <translation>Chinese &amp;Forms</translation>
    </message>
    <message>
        <source>简体</source>
        <translation>Simplified</translation>
    </message>
    <message>
        <source>繁體（台灣）</source>
        <translation>Traditional (Taiwan)</translation>
    </message>
    <message>
        <source>繁體（香港）</source>
        <translation>Traditional (Hong Kong)</translation>
    </message>
    <message>
        <source>消除时朗读(&amp;P)</source>
        <translation>S&amp;peak Cleared Idioms</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>翰墨方阵  版权所有 © 2026 %1，以 MIT 许可证发布。%2。</source>
        <translation>Jade Ink Board  Copyright © 2026 %1, released under the MIT licence. %2.</translation>
    </message>
    <message>
        <source>翰墨方阵</source>
        <translation>Jade Ink Board</translation>
    </message>
    <message>
        <source> 翰墨方阵</source>
        <translation> Jade Ink Board</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>新游戏</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>英雄榜</source>
        <translation>High Scores</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>Bonus: %1</translation>
    </message>
    <message>
        <source>游戏结束，得分 %1</source>
        <translation>Game over, score %1</translation>
    </message>
    <message>
        <source>没有奖励了</source>
        <translation>No bonus left</translation>
    </message>
</context>
<context>
    <name>Maker</name>
    <message>
        <source>翰墨方阵开发组</source>
        <translation>The Jade Ink Board team</translation>
    </message>
    <message>
        <source>成语数据来自 chinese-xinhua（MIT 许可）</source>
        <translation>Idiom data from chinese-xinhua (MIT licence)</translation>
    </message>
</context>
<context>
    <name>MenuCommands</name>
    <message>
        <source>help.htm</source>
        <extracomment>The file name of the help page in this language, installed beside the Chinese help.htm.</extracomment>
        <translation>help_en.htm</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>英雄榜或选项未能保存。

</source>
        <translation>The high scores or the options could not be saved.

</translation>
    </message>
</context>
<context>
    <name>SkinnedFrame</name>
    <message>
        <source>最小化(&amp;N)</source>
        <translation>Mi&amp;nimise</translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimise</translation>
    </message>
</context>
<context>
    <name>SpeakControl</name>
    <message>
        <source>朗读</source>
        <translation>Speak</translation>
    </message>
    <message>
        <source>朗读%1（%2键）</source>
        <translation>Speak %1 (key %2)</translation>
    </message>
    <message>
        <source>朗读需要语音软件包 %1，它没有安装</source>
        <translation>Speaking needs the voice package %1, which is not installed</translation>
    </message>
</context>
<context>
    <name>TargetList</name>
    <message>
        <source>目标成语</source>
        <translation>Idioms to find</translation>
    </message>
</context>
<context>
    <name>jadeink::main::HelpWindow</name>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>jadeink::notebook</name>
    <message>
        <source>成语本：无法读取（%1）。</source>
        <translation>Idiom book: could not be read (%1).</translation>
    </message>
    <message>
        <source>成语本 %1 已损坏（%2），已移到 %3，</source>
        <translation>The idiom book %1 was damaged (%2) and has been moved to %3; </translation>
    </message>
    <message>
        <source>并新建了成语本。</source>
        <translation>a new idiom book has been started.</translation>
    </message>
    <message>
        <source>成语本：无法记录复习（%1）。</source>
        <translation>Idiom book: the review could not be recorded (%1).</translation>
    </message>
    <message>
        <source>成语本：无法升级 %1（%2），本次游戏只能查看它，不记录成语和复习。</source>
        <translation>Idiom book: %1 could not be upgraded (%2); this game can only show it and records no idioms or reviews.</translation>
    </message>
    <message>
        <source>成语本又能使用了，从这个成语起记录。</source>
        <translation>The idiom book can be used again; idioms are recorded from this one on.</translation>
    </message>
    <message>
        <source>成语本：又能记录成语了。</source>
        <translation>Idiom book: idioms are recorded again.</translation>
    </message>
    <message>
        <source>成语本：无法记录成语（%1），这个成语没有记下；能再记录时会告诉你。</source>
        <translation>Idiom book: could not record the idiom (%1), so this one is not in it; you will be told when idioms are recorded again.</translation>
    </message>
    <message>
        <source>成语本：无法使用 %1（%2），暂不记录成语；能使用时会告诉你。</source>
        <translation>Idiom book: %1 cannot be used (%2); no idioms are recorded until it can, and you will be told then.</translation>
    </message>
    <message>
        <source>成语本：无法写入文件夹 %1，暂不记录成语；能写入时会告诉你。</source>
        <translation>Idiom book: the folder %1 cannot be written to; no idioms are recorded until it can, and you will be told then.</translation>
    </message>
    <message>
        <source>新成语本也无法建立（%1），暂不记录成语；能建立时会告诉你。</source>
        <translation>a new one could not be made either (%1), so no idioms are recorded until one can, and you will be told then.</translation>
    </message>
</context>
<context>
    <name>jadeink::notebook::dialog::NotebookDialog</name>
    <message>
        <source>低</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>高</source>
        <translation>High</translation>
    </message>
    <message>
        <source>制表符分隔的文本 (*.tsv *.txt)</source>
        <translation>Tab-separated text (*.tsv *.txt)</translation>
    </message>
    <message>
        <source> 成语本</source>
        <translation> Idiom Book</translation>
    </message>
    <message>
        <source>查找(&amp;F)：</source>
        <translation>&amp;Find:</translation>
    </message>
    <message>
        <source>汉字或拼音</source>
        <translation>characters or pinyin</translation>
    </message>
    <message>
        <source>查找成语：汉字或不带声调的拼音</source>
        <translation>Find an idiom: characters, or pinyin without tones</translation>
    </message>
    <message>
        <source>排序(&amp;S)：</source>
        <translation>&amp;Sort:</translation>
    </message>
    <message>
        <source>最近消除</source>
        <translation>Latest</translation>
    </message>
    <message>
        <source>消除最多</source>
        <translation>Most often</translation>
    </message>
    <message>
        <source>拼音顺序</source>
        <translation>Pinyin</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Sort order</translation>
    </message>
    <message>
        <source>已收集的成语</source>
        <translation>Collected idioms</translation>
    </message>
    <message>
        <source>成语详情</source>
        <translation>Idiom entry</translation>
    </message>
    <message>
        <source>导出…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>已收集 %1 / %2 个成语</source>
        <translation>%1 of %2 idioms collected</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>成语本.tsv</source>
        <extracomment>The file name the export suggests.</extracomment>
        <translation>idiom-book.tsv</translation>
    </message>
    <message numerus="yes">
        <source>消除 %n 次，首次 %1，最近 %2，最高难度 %3</source>
        <translation>
            <numerusform>Cleared once, first %1, last %2, best level %3</numerusform>
            <numerusform>Cleared %n times, first %1, last %2, best level %3</numerusform>
        </translation>
    </message>
    <message>
        <source>把列表中的成语导出成抽认卡</source>
        <translation>Export the idioms in the list as flash cards</translation>
    </message>
    <message numerus="yes">
        <source>导出列表中的 %n 个成语</source>
        <translation>
            <numerusform>Export the idiom the list shows</numerusform>
            <numerusform>Export the %n idioms the list shows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已把 %n 张抽认卡导出到 %1</source>
        <translation>
            <numerusform>Exported %n flash card to %1</numerusform>
            <numerusform>Exported %n flash cards to %1</numerusform>
        </translation>
    </message>
    <message>
        <source>到期(&amp;D)</source>
        <translation>&amp;Due</translation>
    </message>
    <message>
        <source>只列出到期的成语</source>
        <translation>List only the idioms due</translation>
    </message>
    <message>
        <source>到期先后</source>
        <translation>Due date</translation>
    </message>
    <message>
        <source>翰墨方阵</source>
        <extracomment>The deck the study program files the cards under.</extracomment>
        <translation>Jade Ink Board</translation>
    </message>
    <message>
        <source>朗读(&amp;R)</source>
        <translation>Speak (&amp;R)</translation>
    </message>
    <message>
        <source>选中的成语</source>
        <translation>the selected idiom</translation>
    </message>
</context>
<context>
    <name>jadeink::notebook::dialog::NotebookModel</name>
    <message>
        <source>成语</source>
        <translation>Idiom</translation>
    </message>
    <message>
        <source>拼音</source>
        <translation>Pinyin</translation>
    </message>
    <message>
        <source>次数</source>
        <translation>Times</translation>
    </message>
    <message>
        <source>最近</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>新</source>
        <translation>New</translation>
    </message>
    <message>
        <source>学习中</source>
        <translation>Learning</translation>
    </message>
    <message>
        <source>复习中</source>
        <translation>Review</translation>
    </message>
    <message>
        <source>重学中</source>
        <translation>Relearning</translation>
    </message>
    <message>
        <source>到期</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>State</translation>
    </message>
</context>
<context>
    <name>jadeink::notebook::dialog::ReviewDialog</name>
    <message>
        <source>重来</source>
        <translation>Again</translation>
    </message>
    <message>
        <source>困难</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>容易</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source> 复习</source>
        <translation> Review</translation>
    </message>
    <message>
        <source>释义</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>显示答案（空格）</source>
        <translation>Show Answer (Space)</translation>
    </message>
    <message>
        <source>显示拼音和释义</source>
        <translation>Show the pinyin and the explanation</translation>
    </message>
    <message>
        <source>按 %1 键</source>
        <translation>Press %1</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>撤销上一次评分</source>
        <translation>Take back the last grade</translation>
    </message>
    <message>
        <source>按 Ctrl+Z</source>
        <translation>Press Ctrl+Z</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>关闭复习</source>
        <translation>Close the review</translation>
    </message>
    <message>
        <source>没有到期的成语</source>
        <translation>Nothing is due</translation>
    </message>
    <message>
        <source>下一个到期：%1</source>
        <translation>Next due: %1</translation>
    </message>
    <message>
        <source>成语本里还没有成语</source>
        <translation>The idiom book holds no idioms yet</translation>
    </message>
    <message>
        <source>本次游戏没有成语本</source>
        <translation>This game keeps no idiom book</translation>
    </message>
    <message numerus="yes">
        <source>到期 %1 · 今天已复习 %2 · 连续 %n 天</source>
        <translation>
            <numerusform>Due %1 · Reviewed today %2 · %n day in a row</numerusform>
            <numerusform>Due %1 · Reviewed today %2 · %n days in a row</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1
%n天</source>
        <translation>
            <numerusform>%1
%n day</numerusform>
            <numerusform>%1
%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1：%n 天后再复习</source>
        <translation>
            <numerusform>%1: review again in %n day</numerusform>
            <numerusform>%1: review again in %n days</numerusform>
        </translation>
    </message>
    <message>
        <source>成语本无法使用</source>
        <translation>The notebook cannot be used</translation>
    </message>
    <message>
        <source>重来的成语再看一遍，这次评分不改复习安排</source>
        <translation>Again once more: this grade changes no schedule</translation>
    </message>
    <message>
        <source>朗读</source>
        <translation>Speak</translation>
    </message>
    <message>
        <source>显示答案时朗读</source>
        <translation>Speak answers</translation>
    </message>
    <message>
        <source>每显示一个答案就朗读它的成语</source>
        <translation>Speaks each idiom as its answer shows</translation>
    </message>
    <message>
        <source>这个成语</source>
        <translation>this idiom</translation>
    </message>
</context>
<context>
    <name>jadeink::notebook::statistics::StatisticsDialog</name>
    <message>
        <source> 学习统计</source>
        <translation> Statistics</translation>
    </message>
    <message>
        <source>复习日历（过去 53 周）</source>
        <translation>Review calendar (last 53 weeks)</translation>
    </message>
    <message>
        <source>复习日历</source>
        <translation>Review calendar</translation>
    </message>
    <message>
        <source>每日复习（过去 30 天）</source>
        <translation>Reviews per day (last 30 days)</translation>
    </message>
    <message>
        <source>重来</source>
        <translation>Again</translation>
    </message>
    <message>
        <source>困难</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>容易</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>每日复习</source>
        <translation>Reviews per day</translation>
    </message>
    <message>
        <source>到期预测（今后 30 天）</source>
        <translation>Due forecast (next 30 days)</translation>
    </message>
    <message>
        <source>到期</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>到期预测</source>
        <translation>Due forecast</translation>
    </message>
    <message>
        <source>记忆保持（红线：目标 %1）</source>
        <translation>Retention (red line: the aim, %1)</translation>
    </message>
    <message>
        <source>记忆保持</source>
        <translation>Retention</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>成语本：无法读取（%1）。</source>
        <translation>Idiom book: could not be read (%1).</translation>
    </message>
    <message>
        <source>复习日历：当前连续 %1 天，最长连续 %2 天，复习日占 %3</source>
        <translation>Review calendar: current streak %1 days, longest streak %2 days, days with a review %3</translation>
    </message>
    <message>
        <source>%1：共 %2 次（重来 %3，困难 %4，良好 %5，容易 %6）</source>
        <translation>%1: %2 reviews (Again %3, Hard %4, Good %5, Easy %6)</translation>
    </message>
    <message>
        <source>每日复习：过去 30 天共 %1 次，今天 %2 次</source>
        <translation>Reviews per day: %1 in the last 30 days, %2 today</translation>
    </message>
    <message>
        <source>%1：到期 %2 个</source>
        <translation>%1: %2 due</translation>
    </message>
    <message>
        <source>到期预测：今天到期 %1 个（含过期和新的），明天 %2 个，今后 30 天共 %3 个</source>
        <translation>Due forecast: %1 due today (overdue and new included), %2 tomorrow, %3 in the next 30 days</translation>
    </message>
    <message>
        <source>%1 天</source>
        <translation>%1 days</translation>
    </message>
    <message>
        <source>%1 天 %2</source>
        <translation>%1 days %2</translation>
    </message>
    <message>
        <source>无复习可计</source>
        <translation>no reviews to count</translation>
    </message>
    <message>
        <source>记忆保持：%1；目标 %2</source>
        <translation>Retention: %1; the aim %2</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>见过 %1 个成语 · 复习过 %2 个 · 长期记住 %3 个</source>
        <translation>Idioms met %1 · reviewed %2 · held for the long term %3</translation>
    </message>
    <message>
        <source>当前连续 %1 · 最长连续 %2 · 复习日占 %3</source>
        <translation>Streak %1 · longest %2 · %3 of days reviewed</translation>
    </message>
    <message numerus="yes">
        <source>%n 天</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <source>还没有记录：先消去成语，再用 游戏 → 复习。</source>
        <translation>Nothing yet: clear idioms, then Game → Review.</translation>
    </message>
    <message>
        <source>还没有复习：用 游戏 → 复习 复习到期的成语。</source>
        <translation>No reviews yet: Game → Review brings the due ones.</translation>
    </message>
</context>
<context>
    <name>jadeink::saved_game</name>
    <message>
        <source>上次的棋局 %1 无法继续（%2），已移到 %3，开始新游戏。</source>
        <translation>The last game %1 cannot go on (%2); it was moved to %3 and a new game was dealt.</translation>
    </message>
    <message>
        <source>棋局未能保存到 %1（%2），上次保存的棋局仍在。</source>
        <translation>The game could not be saved to %1 (%2); the game saved last is still there.</translation>
    </message>
    <message>
        <source>上次的棋局 %1 无法读取（%2），本次游戏不保存棋局。</source>
        <translation>The last game %1 cannot be read (%2); this time the game is not saved.</translation>
    </message>
    <message>
        <source>棋局又能保存了，已保存到 %1。</source>
        <translation>The game can be saved again: it is saved to %1.</translation>
    </message>
</context>
<context>
    <name>jadeink::view::BoardController</name>
    <message>
        <source>走不通</source>
        <translation>No way there</translation>
    </message>
</context>
</TS>
