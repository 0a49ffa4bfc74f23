[Parameter]
City=北京
YearJLCtrlRate=75
IsIgnoreDrainRunOff=0
LanduseSln=新区规划
LidCtrlSln=海绵城市方案
