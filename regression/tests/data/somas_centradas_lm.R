options(digits = 17)
tr <- function(v, c) switch(as.character(c), "1" = v, "2" = log(v), "8" = 1 / v)
roda <- function(arquivo, nome, modelos) {
  d <- read.csv(arquivo, sep = ";", colClasses = "numeric")
  for (m in modelos) {
    cods <- as.integer(strsplit(m, ",")[[1]])
    y <- tr(d[[1]], cods[1])
    X <- NULL
    for (j in 2:length(cods)) if (cods[j] != 0) X <- cbind(X, tr(d[[j]], cods[j]))
    s <- summary(lm(y ~ X))
    cat(sprintf("%s;%s;%.17e;%.17e;%.17e\n", nome, m, sqrt(s$r.squared), s$adj.r.squared, s$fstatistic[1]))
  }
}
roda("Precos1e9.csv", "Precos1e9", c("1,1,1,1","2,1,1,1","8,1,1,1","1,2,1,2","2,8,0,2","8,0,2,8","1,1,0,0"))
roda("Valores1000.csv", "Valores1000", c("1,1,1","2,1,1","8,2,1","2,2,8","1,0,1"))
