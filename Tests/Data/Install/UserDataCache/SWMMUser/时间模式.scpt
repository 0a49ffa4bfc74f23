<?xml version="1.0" encoding="UTF-8"?>
<ZelData>
  <ePattern>
    <DefItem>居民用水日变化</DefItem>
    <Records>
      <Record>
        <ID>居民用水日变化</ID>
        <sDesc />
        <sTag />
        <AcadHandle>0</AcadHandle>
        <PatternType>2</PatternType>
        <CoefficientDataArr>0.500000,0.400000,0.350000,0.350000,0.400000,0.600000,1.100000,1.500000,1.400000,1.200000,1.100000,1.200000,1.300000,1.100000,1.000000,1.000000,1.100000,1.300000,1.500000,1.400000,1.200000,1.000000,0.800000,0.600000</CoefficientDataArr>
      </Record>
      <Record>
        <ID>月用水系数</ID>
        <sDesc />
        <sTag />
        <AcadHandle>0</AcadHandle>
        <PatternType>0</PatternType>
        <CoefficientDataArr>0.900000,0.900000,0.950000,1.000000,1.050000,1.100000,1.150000,1.150000,1.050000,1.000000,0.950000,0.900000</CoefficientDataArr>
      </Record>
    </Records>
  </ePattern>
  <eRecoveryPattern>
    <DefItem>土壤恢复</DefItem>
    <Records>
      <Record>
        <ID>土壤恢复</ID>
        <sDesc />
        <sTag />
        <AcadHandle>0</AcadHandle>
        <PatternType>0</PatternType>
        <CoefficientDataArr>0.600000,0.700000,0.800000,0.900000,1.000000,1.100000,1.200000,1.200000,1.000000,0.900000,0.800000,0.600000</CoefficientDataArr>
      </Record>
    </Records>
  </eRecoveryPattern>
</ZelData>
