<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>AboutBox</name>
    <message>
        <source>关于</source>
        <translation>關於</translation>
    </message>
    <message>
        <source> 关于</source>
        <translation> 關於</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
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
        <translation>陣</translation>
    </message>
    <message>
        <source>笔</source>
        <translation>筆</translation>
    </message>
    <message>
        <source>走</source>
        <translation>走</translation>
    </message>
    <message>
        <source>龙</source>
        <translation>龍</translation>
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
        <translation>棋盤</translation>
    </message>
    <message>
        <source>方向键移动光标，空格键或回车键选取珠子，再到空格处按下即走棋</source>
        <translation>方向鍵移動游標，空格鍵或回車鍵選取珠子，再到空格處按下即走棋</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>第%1行第%2列 </source>
        <translation>第%1行第%2列 </translation>
    </message>
    <message>
        <source>空</source>
        <translation>空</translation>
    </message>
</context>
<context>
    <name>ChainDialog</name>
    <message>
        <source> 成语接龙</source>
        <translation> 成語接龍</translation>
    </message>
    <message>
        <source>接龙设置</source>
        <translation>接龍設定</translation>
    </message>
    <message>
        <source>接龙龙头</source>
        <translation>接龍龍頭</translation>
    </message>
    <message>
        <source>计算时间(秒)</source>
        <translation>計算時間(秒)</translation>
    </message>
    <message>
        <source>最多个数</source>
        <translation>最多個數</translation>
    </message>
    <message>
        <source>接龙</source>
        <translation>接龍</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>最长接龙</source>
        <translation>最長接龍</translation>
    </message>
    <message>
        <source>正在寻找最长接龙</source>
        <translation>正在尋找最長接龍</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>已找到 %1 个</source>
        <translation>已找到 %1 個</translation>
    </message>
    <message numerus="yes">
        <source>总共%n个</source>
        <translation>
            <numerusform>總共%n個</numerusform>
        </translation>
    </message>
    <message>
        <source>已证明最长</source>
        <translation>已證明最長</translation>
    </message>
    <message>
        <source>上限 %1</source>
        <translation>上限 %1</translation>
    </message>
</context>
<context>
    <name>ColourNames</name>
    <message>
        <source>红色</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>橙色</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>天蓝色</source>
        <translation>天藍色</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>粉红色</source>
        <translation>粉紅色</translation>
    </message>
    <message>
        <source>亮紫色</source>
        <translation>亮紫色</translation>
    </message>
    <message>
        <source>青绿色</source>
        <translation>青綠色</translation>
    </message>
</context>
<context>
    <name>DesktopLinks</name>
    <message>
        <source>帮助</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>没有找到帮助页面 help.htm。
找过的位置：
</source>
        <translation>沒有找到說明頁面 help.htm。
找過的位置：
</translation>
    </message>
    <message>
        <source>主页</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>没有找到网页浏览器，主页未能打开。
主页地址：</source>
        <translation>沒有找到網頁瀏覽器，首頁未能開啟。
首頁地址：</translation>
    </message>
    <message>
        <source>邮件</source>
        <translation>郵件</translation>
    </message>
    <message>
        <source>没有找到邮件程序，无法写信。
邮件地址：</source>
        <translation>沒有找到郵件程式，無法寫信。
郵件地址：</translation>
    </message>
    <message>
        <source>音量控制</source>
        <translation>音量控制</translation>
    </message>
    <message>
        <source>没有找到音量控制程序。
请安装 pavucontrol（PulseAudio 音量控制）。</source>
        <translation>沒有找到音量控制程式。
請安裝 pavucontrol（PulseAudio 音量控制）。</translation>
    </message>
    <message>
        <source>音量控制程序未能启动：</source>
        <translation>音量控制程式未能啟動：</translation>
    </message>
</context>
<context>
    <name>HighScoreDialog</name>
    <message>
        <source>姓名         得分     难度</source>
        <translation>姓名         得分     難度</translation>
    </message>
    <message>
        <source>低</source>
        <translation>低</translation>
    </message>
    <message>
        <source>中</source>
        <translation>中</translation>
    </message>
    <message>
        <source>高</source>
        <translation>高</translation>
    </message>
    <message>
        <source>英雄榜</source>
        <translation>英雄榜</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>名字最多 12 个字节（6 个汉字或 12 个字母），只能用 GBK 里的字符：汉字、字母、数字和常用符号</source>
        <translation>名字最多 12 個字節（6 個漢字或 12 個字母），只能用 GBK 裡的字符：漢字、字母、數字和常用符號</translation>
    </message>
</context>
<context>
    <name>HintBar</name>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>提示行中的成语</source>
        <translation>提示行中的成語</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>游戏(&amp;G)</source>
        <translation>遊戲(&amp;G)</translation>
    </message>
    <message>
        <source>新游戏(&amp;N)</source>
        <translation>新遊戲(&amp;N)</translation>
    </message>
    <message>
        <source>成语接龙</source>
        <translation>成語接龍</translation>
    </message>
    <message>
        <source>英雄榜(&amp;H)...</source>
        <translation>英雄榜(&amp;H)...</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>选项(&amp;O)</source>
        <translation>選項(&amp;O)</translation>
    </message>
    <message>
        <source>声音(&amp;S)</source>
        <translation>聲音(&amp;S)</translation>
    </message>
    <message>
        <source>音乐(&amp;M)</source>
        <translation>音樂(&amp;M)</translation>
    </message>
    <message>
        <source>音量控制(&amp;V)</source>
        <translation>音量控制(&amp;V)</translation>
    </message>
    <message>
        <source>多出到期的成语(&amp;U)</source>
        <translation>多出到期的成語(&amp;U)</translation>
    </message>
    <message>
        <source>难度 - 低</source>
        <translation>難度 - 低</translation>
    </message>
    <message>
        <source>难度 - 中</source>
        <translation>難度 - 中</translation>
    </message>
    <message>
        <source>难度 - 高</source>
        <translation>難度 - 高</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>帮助 (&amp;H)</source>
        <translation>說明 (&amp;H)</translation>
    </message>
    <message>
        <source>主页 (&amp;W)</source>
        <translation>首頁 (&amp;W)</translation>
    </message>
    <message>
        <source>关于 (&amp;A)</source>
        <translation>關於 (&amp;A)</translation>
    </message>
    <message>
        <source>成语本(&amp;B)...</source>
        <translation>成語本(&amp;B)...</translation>
    </message>
    <message>
        <source>复习(&amp;R)...</source>
        <translation>複習(&amp;R)...</translation>
    </message>
    <message>
        <source>继续上次的棋局(&amp;G)</source>
        <translation>繼續上次的棋局(&amp;G)</translation>
    </message>
    <message>
        <source>学习统计(&amp;T)...</source>
        <translation>學習統計(&amp;T)...</translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>復原(&amp;U)</translation>
    </message>
    <message>
        <source>字形(&amp;F)</source>
        <translation>字形(&amp;F)</translation>
    </message>
    <message>
        <source>简体</source>
        <translation>簡體</translation>
    </message>
    <message>
        <source>繁體（台灣）</source>
        <translation>繁體（台灣）</translation>
    </message>
    <message>
        <source>繁體（香港）</source>
        <translation>繁體（香港）</translation>
    </message>
    <message>
        <source>消除时朗读(&amp;P)</source>
        <translation>消除時朗讀(&amp;P)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>翰墨方阵  版权所有 © 2026 %1，以 MIT 许可证发布。%2。</source>
        <translation>翰墨方陣  版權所有 © 2026 %1，以 MIT 許可證發布。%2。</translation>
    </message>
    <message>
        <source>翰墨方阵</source>
        <translation>翰墨方陣</translation>
    </message>
    <message>
        <source> 翰墨方阵</source>
        <translation> 翰墨方陣</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>新游戏</source>
        <translation>新遊戲</translation>
    </message>
    <message>
        <source>英雄榜</source>
        <translation>英雄榜</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>Bonus: %1</translation>
    </message>
    <message>
        <source>游戏结束，得分 %1</source>
        <translation>遊戲結束，得分 %1</translation>
    </message>
    <message>
        <source>没有奖励了</source>
        <translation>沒有獎勵了</translation>
    </message>
</context>
<context>
    <name>Maker</name>
    <message>
        <source>翰墨方阵开发组</source>
        <translation>翰墨方陣開發組</translation>
    </message>
    <message>
        <source>成语数据来自 chinese-xinhua（MIT 许可）</source>
        <translation>成語資料來自 chinese-xinhua（MIT 許可）</translation>
    </message>
</context>
<context>
    <name>MenuCommands</name>
    <message>
        <source>help.htm</source>
        <extracomment>The file name of the help page in this language, installed beside the Chinese help.htm.</extracomment>
        <translation>help_zh_TW.htm</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>英雄榜或选项未能保存。

</source>
        <translation>英雄榜或選項未能儲存。

</translation>
    </message>
</context>
<context>
    <name>SkinnedFrame</name>
    <message>
        <source>最小化(&amp;N)</source>
        <translation>最小化(&amp;N)</translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>最小化</translation>
    </message>
</context>
<context>
    <name>SpeakControl</name>
    <message>
        <source>朗读</source>
        <translation>朗讀</translation>
    </message>
    <message>
        <source>朗读%1（%2键）</source>
        <translation>朗讀%1（%2鍵）</translation>
    </message>
    <message>
        <source>朗读需要语音软件包 %1，它没有安装</source>
        <translation>朗讀需要語音套件 %1，它沒有安裝</translation>
    </message>
</context>
<context>
    <name>TargetList</name>
    <message>
        <source>目标成语</source>
        <translation>目標成語</translation>
    </message>
</context>
<context>
    <name>jadeink::main::HelpWindow</name>
    <message>
        <source>帮助</source>
        <translation>說明</translation>
    </message>
</context>
<context>
    <name>jadeink::notebook</name>
    <message>
        <source>成语本：无法读取（%1）。</source>
        <translation>成語本：無法讀取（%1）。</translation>
    </message>
    <message>
        <source>成语本 %1 已损坏（%2），已移到 %3，</source>
        <translation>成語本 %1 已損壞（%2），已移到 %3，</translation>
    </message>
    <message>
        <source>并新建了成语本。</source>
        <translation>並新建了成語本。</translation>
    </message>
    <message>
        <source>成语本：无法记录复习（%1）。</source>
        <translation>成語本：無法記錄複習（%1）。</translation>
    </message>
    <message>
        <source>成语本：无法升级 %1（%2），本次游戏只能查看它，不记录成语和复习。</source>
        <translation>成語本：無法升級 %1（%2），本次遊戲只能檢視它，不記錄成語和複習。</translation>
    </message>
    <message>
        <source>成语本又能使用了，从这个成语起记录。</source>
        <translation>成語本又能使用了，從這個成語起記錄。</translation>
    </message>
    <message>
        <source>成语本：又能记录成语了。</source>
        <translation>成語本：又能記錄成語了。</translation>
    </message>
    <message>
        <source>成语本：无法记录成语（%1），这个成语没有记下；能再记录时会告诉你。</source>
        <translation>成語本：無法記錄成語（%1），這個成語沒有記下；能再記錄時會告訴你。</translation>
    </message>
    <message>
        <source>成语本：无法使用 %1（%2），暂不记录成语；能使用时会告诉你。</source>
        <translation>成語本：無法使用 %1（%2），暫不記錄成語；能使用時會告訴你。</translation>
    </message>
    <message>
        <source>成语本：无法写入文件夹 %1，暂不记录成语；能写入时会告诉你。</source>
        <translation>成語本：無法寫入資料夾 %1，暫不記錄成語；能寫入時會告訴你。</translation>
    </message>
    <message>
        <source>新成语本也无法建立（%1），暂不记录成语；能建立时会告诉你。</source>
        <translation>新成語本也無法建立（%1），暫不記錄成語；能建立時會告訴你。</translation>
    </message>
</context>
<context>
    <name>jadeink::notebook::dialog::NotebookDialog</name>
    <message>
        <source>低</source>
        <translation>低</translation>
    </message>
    <message>
        <source>中</source>
        <translation>中</translation>
    </message>
    <message>
        <source>高</source>
        <translation>高</translation>
    </message>
    <message>
        <source>制表符分隔的文本 (*.tsv *.txt)</source>
        <translation>Tab 分隔的文字 (*.tsv *.txt)</translation>
    </message>
    <message>
        <source> 成语本</source>
        <translation> 成語本</translation>
    </message>
    <message>
        <source>查找(&amp;F)：</source>
        <translation>搜尋(&amp;F)：</translation>
    </message>
    <message>
        <source>汉字或拼音</source>
        <translation>漢字或拼音</translation>
    </message>
    <message>
        <source>查找成语：汉字或不带声调的拼音</source>
        <translation>搜尋成語：漢字或不帶聲調的拼音</translation>
    </message>
    <message>
        <source>排序(&amp;S)：</source>
        <translation>排序(&amp;S)：</translation>
    </message>
    <message>
        <source>最近消除</source>
        <translation>最近消除</translation>
    </message>
    <message>
        <source>消除最多</source>
        <translation>消除最多</translation>
    </message>
    <message>
        <source>拼音顺序</source>
        <translation>拼音順序</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>已收集的成语</source>
        <translation>已收集的成語</translation>
    </message>
    <message>
        <source>成语详情</source>
        <translation>成語詳情</translation>
    </message>
    <message>
        <source>导出…</source>
        <translation>匯出…</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>已收集 %1 / %2 个成语</source>
        <translation>已收集 %1 / %2 個成語</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>成语本.tsv</source>
        <extracomment>The file name the export suggests.</extracomment>
        <translation>成語本.tsv</translation>
    </message>
    <message numerus="yes">
        <source>消除 %n 次，首次 %1，最近 %2，最高难度 %3</source>
        <translation>
            <numerusform>消除 %n 次，首次 %1，最近 %2，最高難度 %3</numerusform>
        </translation>
    </message>
    <message>
        <source>把列表中的成语导出成抽认卡</source>
        <translation>把列表中的成語匯出成抽認卡</translation>
    </message>
    <message numerus="yes">
        <source>导出列表中的 %n 个成语</source>
        <translation>
            <numerusform>匯出列表中的 %n 個成語</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已把 %n 张抽认卡导出到 %1</source>
        <translation>
            <numerusform>已把 %n 張抽認卡匯出到 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>到期(&amp;D)</source>
        <translation>到期(&amp;D)</translation>
    </message>
    <message>
        <source>只列出到期的成语</source>
        <translation>只列出到期的成語</translation>
    </message>
    <message>
        <source>到期先后</source>
        <translation>到期先後</translation>
    </message>
    <message>
        <source>翰墨方阵</source>
        <extracomment>The deck the study program files the cards under.</extracomment>
        <translation>翰墨方陣</translation>
    </message>
    <message>
        <source>朗读(&amp;R)</source>
        <translation>朗讀(&amp;R)</translation>
    </message>
    <message>
        <source>选中的成语</source>
        <translation>選中的成語</translation>
    </message>
</context>
<context>
    <name>jadeink::notebook::dialog::NotebookModel</name>
    <message>
        <source>成语</source>
        <translation>成語</translation>
    </message>
    <message>
        <source>拼音</source>
        <translation>拼音</translation>
    </message>
    <message>
        <source>次数</source>
        <translation>次數</translation>
    </message>
    <message>
        <source>最近</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>新</source>
        <translation>新</translation>
    </message>
    <message>
        <source>学习中</source>
        <translation>學習中</translation>
    </message>
    <message>
        <source>复习中</source>
        <translation>複習中</translation>
    </message>
    <message>
        <source>重学中</source>
        <translation>重學中</translation>
    </message>
    <message>
        <source>到期</source>
        <translation>到期</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>狀態</translation>
    </message>
</context>
<context>
    <name>jadeink::notebook::dialog::ReviewDialog</name>
    <message>
        <source>重来</source>
        <translation>重來</translation>
    </message>
    <message>
        <source>困难</source>
        <translation>困難</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>容易</source>
        <translation>容易</translation>
    </message>
    <message>
        <source> 复习</source>
        <translation> 複習</translation>
    </message>
    <message>
        <source>释义</source>
        <translation>釋義</translation>
    </message>
    <message>
        <source>显示答案（空格）</source>
        <translation>顯示答案（空格）</translation>
    </message>
    <message>
        <source>显示拼音和释义</source>
        <translation>顯示拼音和釋義</translation>
    </message>
    <message>
        <source>按 %1 键</source>
        <translation>按 %1 鍵</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>撤銷</translation>
    </message>
    <message>
        <source>撤销上一次评分</source>
        <translation>撤銷上一次評分</translation>
    </message>
    <message>
        <source>按 Ctrl+Z</source>
        <translation>按 Ctrl+Z</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>关闭复习</source>
        <translation>關閉複習</translation>
    </message>
    <message>
        <source>没有到期的成语</source>
        <translation>沒有到期的成語</translation>
    </message>
    <message>
        <source>下一个到期：%1</source>
        <translation>下一個到期：%1</translation>
    </message>
    <message>
        <source>成语本里还没有成语</source>
        <translation>成語本裡還沒有成語</translation>
    </message>
    <message>
        <source>本次游戏没有成语本</source>
        <translation>本次遊戲沒有成語本</translation>
    </message>
    <message numerus="yes">
        <source>到期 %1 · 今天已复习 %2 · 连续 %n 天</source>
        <translation>
            <numerusform>到期 %1 · 今天已複習 %2 · 連續 %n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1
%n天</source>
        <translation>
            <numerusform>%1
%n天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1：%n 天后再复习</source>
        <translation>
            <numerusform>%1：%n 天後再複習</numerusform>
        </translation>
    </message>
    <message>
        <source>成语本无法使用</source>
        <translation>成語本無法使用</translation>
    </message>
    <message>
        <source>重来的成语再看一遍，这次评分不改复习安排</source>
        <translation>重來的成語再看一遍，這次評分不改複習安排</translation>
    </message>
    <message>
        <source>朗读</source>
        <translation>朗讀</translation>
    </message>
    <message>
        <source>显示答案时朗读</source>
        <translation>顯示答案時朗讀</translation>
    </message>
    <message>
        <source>每显示一个答案就朗读它的成语</source>
        <translation>每顯示一個答案就朗讀它的成語</translation>
    </message>
    <message>
        <source>这个成语</source>
        <translation>這個成語</translation>
    </message>
</context>
<context>
    <name>jadeink::notebook::statistics::StatisticsDialog</name>
    <message>
        <source> 学习统计</source>
        <translation> 學習統計</translation>
    </message>
    <message>
        <source>复习日历（过去 53 周）</source>
        <translation>複習日曆（過去 53 周）</translation>
    </message>
    <message>
        <source>复习日历</source>
        <translation>複習日曆</translation>
    </message>
    <message>
        <source>每日复习（过去 30 天）</source>
        <translation>每日複習（過去 30 天）</translation>
    </message>
    <message>
        <source>重来</source>
        <translation>重來</translation>
    </message>
    <message>
        <source>困难</source>
        <translation>困難</translation>
    </message>
    <message>
        <source>良好</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>容易</source>
        <translation>容易</translation>
    </message>
    <message>
        <source>每日复习</source>
        <translation>每日複習</translation>
    </message>
    <message>
        <source>到期预测（今后 30 天）</source>
        <translation>到期預測（今後 30 天）</translation>
    </message>
    <message>
        <source>到期</source>
        <translation>到期</translation>
    </message>
    <message>
        <source>到期预测</source>
        <translation>到期預測</translation>
    </message>
    <message>
        <source>记忆保持（红线：目标 %1）</source>
        <translation>記憶保持（紅線：目標 %1）</translation>
    </message>
    <message>
        <source>记忆保持</source>
        <translation>記憶保持</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>成语本：无法读取（%1）。</source>
        <translation>成語本：無法讀取（%1）。</translation>
    </message>
    <message>
        <source>当前连续 %1 · 最长连续 %2 · 复习日占 %3</source>
        <translation>當前連續 %1 · 最長連續 %2 · 複習日佔 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n 天</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>复习日历：当前连续 %1 天，最长连续 %2 天，复习日占 %3</source>
        <translation>複習日曆：當前連續 %1 天，最長連續 %2 天，複習日佔 %3</translation>
    </message>
    <message>
        <source>%1：共 %2 次（重来 %3，困难 %4，良好 %5，容易 %6）</source>
        <translation>%1：共 %2 次（重來 %3，困難 %4，良好 %5，容易 %6）</translation>
    </message>
    <message>
        <source>每日复习：过去 30 天共 %1 次，今天 %2 次</source>
        <translation>每日複習：過去 30 天共 %1 次，今天 %2 次</translation>
    </message>
    <message>
        <source>%1：到期 %2 个</source>
        <translation>%1：到期 %2 個</translation>
    </message>
    <message>
        <source>到期预测：今天到期 %1 个（含过期和新的），明天 %2 个，今后 30 天共 %3 个</source>
        <translation>到期預測：今天到期 %1 個（含過期和新的），明天 %2 個，今後 30 天共 %3 個</translation>
    </message>
    <message>
        <source>%1 天</source>
        <translation>%1 天</translation>
    </message>
    <message>
        <source>%1 天 %2</source>
        <translation>%1 天 %2</translation>
    </message>
    <message>
        <source>无复习可计</source>
        <translation>無複習可計</translation>
    </message>
    <message>
        <source>记忆保持：%1；目标 %2</source>
        <translation>記憶保持：%1；目標 %2</translation>
    </message>
    <message>
        <source>，</source>
        <translation>，</translation>
    </message>
    <message>
        <source>见过 %1 个成语 · 复习过 %2 个 · 长期记住 %3 个</source>
        <translation>見過 %1 個成語 · 複習過 %2 個 · 長期記住 %3 個</translation>
    </message>
    <message>
        <source>还没有记录：先消去成语，再用 游戏 → 复习。</source>
        <translation>還沒有記錄：先消去成語，再用 遊戲 → 複習。</translation>
    </message>
    <message>
        <source>还没有复习：用 游戏 → 复习 复习到期的成语。</source>
        <translation>還沒有複習：用 遊戲 → 複習 複習到期的成語。</translation>
    </message>
</context>
<context>
    <name>jadeink::saved_game</name>
    <message>
        <source>上次的棋局 %1 无法继续（%2），已移到 %3，开始新游戏。</source>
        <translation>上次的棋局 %1 無法繼續（%2），已移到 %3，開始新遊戲。</translation>
    </message>
    <message>
        <source>棋局未能保存到 %1（%2），上次保存的棋局仍在。</source>
        <translation>棋局未能儲存到 %1（%2），上次儲存的棋局仍在。</translation>
    </message>
    <message>
        <source>上次的棋局 %1 无法读取（%2），本次游戏不保存棋局。</source>
        <translation>上次的棋局 %1 無法讀取（%2），本次遊戲不儲存棋局。</translation>
    </message>
    <message>
        <source>棋局又能保存了，已保存到 %1。</source>
        <translation>棋局又能儲存了，已儲存到 %1。</translation>
    </message>
</context>
<context>
    <name>jadeink::view::BoardController</name>
    <message>
        <source>走不通</source>
        <translation>走不通</translation>
    </message>
</context>
</TS>
